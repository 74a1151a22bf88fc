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

int InfoNumber(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The outline of a record through the centres of its pixels, on the sheet.
QPolygonF OutlinePolygon(const ChainRecord& record, double scale) {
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

// A name on a light box so that it reads over any image.
void DrawLabel(QPainter& painter, QPointF at, const QString& text, const QColor& colour) {
  const QFontMetrics metrics(painter.font());
  QRectF box(at.x(), at.y() - metrics.height(), metrics.horizontalAdvance(text) + 4,
             metrics.height());
  painter.fillRect(box, QColor(255, 255, 255, 200));
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignCenter, text);
}

void DrawOutline(QPainter& painter, const ChainRecord& record, const QString& name,
                 const QColor& colour, double scale) {
  const QPolygonF polygon = OutlinePolygon(record, scale);
  QPen pen(colour, kOutlineWidth);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.drawPolyline(polygon);
  // The name stands above the start pixel, which is on the object's top row
  // (or its left column).
  DrawLabel(painter, polygon.first() - QPointF(0, 2), name, colour);
}

bool InMask(const QImage& image, int x, int y) {
  return (image.pixel(x, y) & 0xffffff) != 0;
}

}  // namespace

QColor OutlineColour(int index) {
  return kOutlineColours[index % std::size(kOutlineColours)];
}

double SheetScale(int width, int height) {
  const double pixels = static_cast<double>(width) * height;
  return pixels > kMaxSheetPixels ? std::sqrt(kMaxSheetPixels / pixels) : 1.0;
}

std::vector<std::vector<QPoint>> DroppedObjectEdges(const QImage& filtered, int minSize) {
  const int width = filtered.width(), height = filtered.height();
  std::vector<std::uint8_t> object(static_cast<std::size_t>(width) * height, 0);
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
      for (const QPoint& p : pixels)
        if (!at(p.x() - 1, p.y()) || !at(p.x() + 1, p.y()) || !at(p.x(), p.y() - 1) ||
            !at(p.x(), p.y() + 1))
          edge.push_back(p);
      dropped.push_back(std::move(edge));
    }
  return dropped;
}

int ObjectsAtBorder(const QImage& filtered) {
  const int width = filtered.width(), height = filtered.height();
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(width) * height, 0);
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
  const QSize size(std::max(1, static_cast<int>(std::lround(loaded.width() * scale))),
                   std::max(1, static_cast<int>(std::lround(loaded.height() * scale))));
  QImage sheet = loaded.convertToFormat(QImage::Format_RGB32)
                     .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPixelSize(kNamePixels);
  painter.setFont(font);

  const auto dropped = DroppedObjectEdges(pictures.filtered, minSize);
  QPen grey(kDroppedColour, kOutlineWidth);
  grey.setCosmetic(true);
  painter.setPen(grey);
  for (const auto& edge : dropped) {
    QPolygonF points;
    for (const QPoint& p : edge) points << QPointF((p.x() + 0.5) * scale, (p.y() + 0.5) * scale);
    painter.drawPoints(points);
    // A ring around it, as a speck's own edge is hard to find at a glance.
    const QRectF bounds = points.boundingRect();
    const double radius = std::hypot(bounds.width(), bounds.height()) / 2 + kRingMargin;
    painter.drawEllipse(bounds.center(), radius, radius);
  }

  if (!trace.scale.codes.empty())
    DrawOutline(painter, trace.scale, kScaleRowName, kScaleMarkColour, scale);
  for (std::size_t i = 0; i < trace.records.size(); ++i) {
    const ChainRecord& record = trace.records[i];
    const bool partly = std::find(trace.partlyTraced.begin(), trace.partlyTraced.end(),
                                  record.name) != trace.partlyTraced.end();
    DrawOutline(painter, record, QString::fromStdString(record.name),
                partly ? kPartlyTracedColour : OutlineColour(static_cast<int>(i)), scale);
  }

  const QString count = QString("%1 %2 dropped for their size (%3 pixels or fewer)")
                            .arg(dropped.size())
                            .arg(dropped.size() == 1 ? "object" : "objects")
                            .arg(minSize);
  // What the quality table says of the image, after the count.
  QStringList marks = {count, QString("threshold %1").arg(trace.threshold)};
  if (trace.scaleFound)
    marks << "scale found";
  else if (!trace.scaleFault.empty())
    marks << "no scale object: " + QString::fromStdString(trace.scaleFault);
  if (const int atBorder = ObjectsAtBorder(pictures.filtered))
    marks << QString("%1 at the border, traced cut").arg(atBorder);
  const bool warned = !dropped.empty() || !trace.scaleFault.empty();
  DrawLabel(painter, QPointF(2, 2 + QFontMetrics(font).height()), marks.join("; "),
            warned ? kDroppedColour.darker(150) : Qt::black);
  return sheet;
}

std::filesystem::path ContactSheetPath(const std::filesystem::path& folder,
                                       const std::string& dataName) {
  return folder / (dataName + ".png");
}

Status WriteContactSheet(const QImage& sheet, const std::filesystem::path& path) {
  const std::string failed = "cannot write the contact sheet " + path.string();
  const auto because = [&failed](const Status& why) {
    return Status(StatusCode::CannotWrite, failed + ": " + why.message());
  };
  ReplacingFile file(path);
  if (!file.opened().ok()) return because(file.opened());
  if (!sheet.save(QString::fromStdString(file.writePath().string()), "PNG"))
    return Status(StatusCode::CannotWrite, failed);
  if (const Status committed = file.Commit(); !committed.ok()) return because(committed);
  return Status();
}

}  // namespace tellix
