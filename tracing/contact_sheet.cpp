/*
 * Draws the sheet that shows what was traced in an image, and saves it as a PNG.
 * DrawContactSheet() scales the picture down if needed, finds the dropped and the border objects
 * in the filtered mask, lays out the texts and then paints marks, outlines and labels in that
 * order. Traced positions are image pixels, moved by half a pixel to the centre and multiplied by
 * the scale. Label boxes already include the note's band at the top, while outlines and rings do
 * not and are painted under a shifted origin. Measuring and painting share SheetFont(), so the
 * texts fit their boxes.
 */
#include "tracing/contact_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "formats/chain_step.h"
#include "formats/files/replacing_file.h"
#include "tracing/image_objects.h"

namespace tellix {
namespace {

// Colours that stand out on light and dark backgrounds alike.
const QColor kOutlineColours[] = {{0, 114, 178},  {0, 158, 115},  {230, 159, 0},
                                  {204, 80, 167}, {40, 170, 230}, {150, 110, 0}};

constexpr int kNamePixels = 14;  // the height of the names' letters on the sheet
constexpr double kOutlineWidth = 2;
constexpr double kRingMargin = 6;  // between a dropped object and its ring, on the sheet

// Gives 0 for a text that does not start with a number or whose number does not fit an int, as
// from_chars then leaves `value` untouched; text after the number is ignored.
int InfoNumber(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The outline of a record through the centres of its pixels, on the sheet.
QPolygonF OutlinePolygon(const ChainRecord& record, double scale) {
  // The first two info fields are the column and row of the start pixel. At a scale of 0.5 a start
  // at 10, 20 becomes the point 5.25, 10.25.
  int x = InfoNumber(record.info[0]), y = InfoNumber(record.info[1]);
  QPolygonF polygon;
  polygon.reserve(static_cast<int>(record.codes.size()) + 1);
  const auto add = [&] { polygon << QPointF((x + 0.5) * scale, (y + 0.5) * scale); };
  add();
  for (const std::int16_t code : record.codes) {
    const ChainStepVector step = ChainStep(code);
    x += step.dx;
    y -= step.dy;  // the codes count y toward the top, the image toward the bottom
    add();
  }
  return polygon;
}

// A text on a light box so that it reads over any image.
void DrawLabel(QPainter& painter, const SheetLabel& label) {
  painter.fillRect(label.box, QColor(255, 255, 255, 200));
  painter.setPen(label.colour);
  painter.drawText(label.box, Qt::AlignCenter, label.text);
}

void DrawOutline(QPainter& painter, const ChainRecord& record, const QColor& colour, double scale) {
  QPen pen(colour, kOutlineWidth);
  pen.setCosmetic(true);
  painter.setPen(pen);
  // A polyline is not closed by itself: the outline closes only where the codes lead back to the
  // start pixel.
  painter.drawPolyline(OutlinePolygon(record, scale));
}

// The box of `text` in the sheet's font, `lines` lines high.
QSizeF LabelSize(const QString& text, int lines) {
  const QFontMetrics metrics(SheetFont());
  int width = 0;
  for (const QString& line : text.split('\n'))
    width = std::max(width, metrics.horizontalAdvance(line));
  // `lines` must match the line breaks in the text, as only the width is measured from it. The 4
  // pixels of room are the same that NoteLines() allows for, so a wrapped line's box stays within
  // the picture.
  return QSizeF(width + 4, metrics.height() * lines);
}

// The colour of the `i`th record's outline and name: red when it misses
// part of its object.
QColor RecordColour(const ImageTrace& trace, std::size_t i) {
  // Records are matched by name, so records of the same name would turn red together.
  const bool partly = std::find(trace.partlyTraced.begin(), trace.partlyTraced.end(),
                                trace.records[i].name) != trace.partlyTraced.end();
  return partly ? kPartlyTracedColour : OutlineColour(static_cast<int>(i));
}

// The words of the note in lines that fit `width` pixels.
QString NoteLines(const QString& note, int width) {
  const QFontMetrics metrics(SheetFont());
  QStringList lines;
  for (const QString& word : note.split(' ')) {
    // Adds words to the last line while they fit. A single word wider than the picture still gets
    // a line of its own and runs past the width.
    if (!lines.empty() && metrics.horizontalAdvance(lines.back() + " " + word) + 4 <= width)
      lines.back() += " " + word;
    else
      lines << word;
  }
  return lines.join('\n');
}

bool InMask(const QImage& image, int x, int y) {
  // The alpha byte is masked off, since opaque black would otherwise count as part of an object.
  return (image.pixel(x, y) & 0xffffff) != 0;
}

}  // namespace

QFont SheetFont() {
  QFont font;
  // A size in pixels does not depend on the screen's resolution, as one in points would.
  font.setPixelSize(kNamePixels);
  return font;
}

SheetLabel SheetNote(const ImageTrace& trace, int dropped, int minSize, int atBorder) {
  const QString count = QString("%1 %2 dropped for their size (%3 pixels or fewer)")
                            .arg(dropped)
                            .arg(dropped == 1 ? "object" : "objects")
                            .arg(minSize);
  // What the quality table says of the image, after the count.
  QStringList marks = {count, QString("threshold %1").arg(trace.threshold)};
  // The first case that holds wins, so an image without records and scale says only "no objects",
  // even if a scale fault is set. When none holds, nothing is added.
  if (trace.records.empty() && trace.scale.codes.empty())
    marks << "no objects";
  else if (trace.scaleFound)
    marks << "scale found";
  else if (!trace.scaleFault.empty())
    marks << "no scale object: " + QString::fromStdString(trace.scaleFault);
  if (atBorder) marks << QString("%1 at the border, traced cut").arg(atBorder);
  // Dropped objects or a scale fault give the note its warning colour; objects at the border are
  // counted in the text but do not change the colour. The box stays empty until LayOutLabels()
  // sets it.
  const bool warned = dropped > 0 || !trace.scaleFault.empty();
  return {marks.join("; "), warned ? kDroppedColour.darker(150) : QColor(Qt::black), QRectF()};
}

// The note is the first label, and DrawContactSheet() relies on that to get the height of the
// band. The scale's name and the records' names follow, in coordinates of the whole sheet.
std::vector<SheetLabel> LayOutLabels(const ImageTrace& trace, const SheetLabel& note, QSize picture,
                                     double scale) {
  std::vector<SheetLabel> labels;
  const QString lines = NoteLines(note.text, picture.width());
  labels.push_back(
      {lines, note.colour, QRectF(QPointF(0, 0), LabelSize(lines, lines.count('\n') + 1))});
  const double band = labels.front().box.height();
  const auto name = [&](const ChainRecord& record, const QString& text, const QColor& colour) {
    // The name stands above the start pixel, which is on the object's top
    // row (or its left column), moved into the picture where it would
    // run past its edge.
    const QSizeF size = LabelSize(text, 1);
    const QPointF start = OutlinePolygon(record, scale).first() + QPointF(0, band);
    QRectF box(QPointF(start.x(), start.y() - 2 - size.height()), size);
    // In a picture 600 pixels wide, an 80-pixel name starting at 580 moves left to 520. The lower
    // bound is applied last, so a name wider than the picture starts at 0 and runs over on the
    // right.
    box.moveLeft(std::max(0.0, std::min(box.left(), picture.width() - size.width())));
    // A 17-pixel name over an object 5 pixels below the picture's top would reach 14 pixels into
    // the band; it is moved down to the band's lower edge.
    box.moveTop(std::max(band, std::min(box.top(), band + picture.height() - size.height())));
    labels.push_back({text, colour, box});
  };
  if (!trace.scale.codes.empty()) name(trace.scale, kScaleRowName, kScaleMarkColour);
  for (std::size_t i = 0; i < trace.records.size(); ++i)
    name(trace.records[i], QString::fromStdString(trace.records[i].name), RecordColour(trace, i));
  return labels;
}

QColor OutlineColour(int index) {
  // The colours repeat after six records, so index 6 has the colour of index 0; the index must not
  // be negative.
  return kOutlineColours[index % std::size(kOutlineColours)];
}

double SheetScale(int width, int height) {
  const double pixels = static_cast<double>(width) * height;
  // The square root spreads the reduction over both sides: a picture with four times the allowed
  // pixels gets the scale 0.5. Smaller pictures are never enlarged.
  return pixels > kMaxSheetPixels ? std::sqrt(kMaxSheetPixels / pixels) : 1.0;
}

// Returns the edge pixels of each object of at most `minSize` pixels, in the order in which a scan
// by rows meets them. The map holds 0 for background, 1 for object pixels not yet visited and 2
// for visited ones.
std::vector<std::vector<QPoint>> DroppedObjectEdges(const QImage& filtered, int minSize) {
  const int width = filtered.width(), height = filtered.height();
  std::vector<std::uint8_t> object(static_cast<std::size_t>(width) * height, 0);
  // The outermost rows and columns stay 0, which lets the flood and the edge test look at
  // neighbours without checking bounds.
  for (int y = 1; y + 1 < height; ++y)
    for (int x = 1; x + 1 < width; ++x) object[std::size_t(y) * width + x] = InMask(filtered, x, y);
  const auto at = [&](int x, int y) -> std::uint8_t& { return object[std::size_t(y) * width + x]; };

  std::vector<std::vector<QPoint>> dropped;
  std::vector<QPoint> stack, pixels;
  for (int y = 1; y + 1 < height; ++y)
    for (int x = 1; x + 1 < width; ++x) {
      if (at(x, y) != 1) continue;
      // Flood the object, marking its pixels 2; keep them while it is small.
      pixels.clear();
      long long size = 0;
      stack.assign(1, QPoint(x, y));
      at(x, y) = 2;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        // The size counts the whole object, but only the first `minSize` pixels are kept, so a
        // large object costs no long list. An object of exactly `minSize` pixels is still dropped.
        if (++size <= minSize) pixels.push_back(p);
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (at(p.x() + dx, p.y() + dy) == 1) {
              at(p.x() + dx, p.y() + dy) = 2;
              stack.emplace_back(p.x() + dx, p.y() + dy);
            }
      }
      if (size > minSize) continue;
      std::vector<QPoint> edge;
      // A pixel is on the edge when one of its four direct neighbours is background: a block of 3
      // by 3 gives 8 edge pixels and leaves out its centre.
      for (const QPoint& p : pixels)
        if (!at(p.x() - 1, p.y()) || !at(p.x() + 1, p.y()) || !at(p.x(), p.y() - 1) ||
            !at(p.x(), p.y() + 1))
          edge.push_back(p);
      dropped.push_back(std::move(edge));
    }
  return dropped;
}

// Floods inward from each pixel of the picture's border and counts the floods that find something
// new. Unlike DroppedObjectEdges() it includes the outermost pixels and does not look at an
// object's size.
int ObjectsAtBorder(const QImage& filtered) {
  const int width = filtered.width(), height = filtered.height();
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(width) * height, 0);
  // Tests and marks in one call, so it says true once per pixel. That keeps a pixel from being
  // stacked twice, an object from being counted again at its next border pixel, and the corners
  // from counting double.
  const auto fresh = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    std::uint8_t& s = seen[std::size_t(y) * width + x];
    if (s || !InMask(filtered, x, y)) return false;
    s = 1;
    return true;
  };
  int objects = 0;
  std::vector<QPoint> stack;
  const auto flood = [&](int x, int y) {
    if (!fresh(x, y)) return;
    ++objects;
    stack.assign(1, QPoint(x, y));
    while (!stack.empty()) {
      const QPoint p = stack.back();
      stack.pop_back();
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (fresh(p.x() + dx, p.y() + dy)) stack.emplace_back(p.x() + dx, p.y() + dy);
    }
  };
  for (int x = 0; x < width; ++x) {
    flood(x, 0);
    flood(x, height - 1);
  }
  for (int y = 0; y < height; ++y) {
    flood(0, y);
    flood(width - 1, y);
  }
  return objects;
}

QImage DrawContactSheet(const TracePictures& pictures, const ImageTrace& trace, int minSize) {
  const QImage& loaded = pictures.loaded;
  const double scale = SheetScale(loaded.width(), loaded.height());
  // At least one pixel each way, as a very long, thin picture could otherwise round to a height or
  // width of 0.
  const QSize size(std::max(1, static_cast<int>(std::lround(loaded.width() * scale))),
                   std::max(1, static_cast<int>(std::lround(loaded.height() * scale))));
  const QImage picture = loaded.convertToFormat(QImage::Format_RGB32)
                             .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Done on the mask in full size, so that `minSize` is compared with real image pixels; the edges
  // are scaled only when they are painted.
  const auto dropped = DroppedObjectEdges(pictures.filtered, minSize);
  const SheetLabel note = SheetNote(trace, static_cast<int>(dropped.size()), minSize,
                                    ObjectsAtBorder(pictures.filtered));
  const std::vector<SheetLabel> labels = LayOutLabels(trace, note, size, scale);
  // The note in a band of its own above the picture, so that it covers
  // neither the objects nor their names.
  const int band = static_cast<int>(std::ceil(labels.front().box.height()));
  QImage sheet(size.width(), size.height() + band, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.drawImage(0, band, picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(SheetFont());

  painter.translate(0, band);
  QPen grey(kDroppedColour, kOutlineWidth);
  grey.setCosmetic(true);
  painter.setPen(grey);
  for (const auto& edge : dropped) {
    QPolygonF points;
    for (const QPoint& p : edge) points << QPointF((p.x() + 0.5) * scale, (p.y() + 0.5) * scale);
    painter.drawPoints(points);
    // A ring around it, as a speck's own edge is hard to find at a glance.
    const QRectF bounds = points.boundingRect();
    // Half the diagonal of the bounds reaches their corners, and the margin is added to it: bounds
    // of 3 by 4 give 2.5 + 6 = 8.5, and a single pixel still gets a ring of radius 6.
    const double radius = std::hypot(bounds.width(), bounds.height()) / 2 + kRingMargin;
    painter.drawEllipse(bounds.center(), radius, radius);
  }

  if (!trace.scale.codes.empty()) DrawOutline(painter, trace.scale, kScaleMarkColour, scale);
  for (std::size_t i = 0; i < trace.records.size(); ++i) {
    DrawOutline(painter, trace.records[i], RecordColour(trace, i), scale);
  }
  // The label boxes already include the band, so leaving the shift in place would move the texts
  // down by it twice.
  painter.resetTransform();
  for (const SheetLabel& label : labels) DrawLabel(painter, label);
  return sheet;
}

std::filesystem::path ContactSheetPath(const std::filesystem::path& folder,
                                       const std::string& dataName) {
  // The ending is appended rather than replaced, so a data name with a dot stays whole: a.b
  // becomes a.b.png.
  return folder / (dataName + ".png");
}

// Saves to the path the ReplacingFile gives and commits only after the image was written in full;
// a failed save returns without a commit. Failures to open or commit carry their cause in the
// message, while QImage::save() reports only that it failed.
Status WriteContactSheet(const QImage& sheet, const std::filesystem::path& path) {
  const std::string failed = "cannot write the contact sheet " + path.string();
  const auto because = [&failed](const Status& why) {
    return Status(StatusCode::CannotWrite, failed + ": " + why.message());
  };
  ReplacingFile file(path);
  if (!file.opened().ok()) return because(file.opened());
  // The format is named, so it does not depend on the extension of the path written to.
  if (!sheet.save(QString::fromStdString(file.writePath().string()), "PNG"))
    return Status(StatusCode::CannotWrite, failed);
  if (const Status committed = file.Commit(); !committed.ok()) return because(committed);
  return Status();
}

}  // namespace tellix
