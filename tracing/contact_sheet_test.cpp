// Contact sheets of generated pictures: every mark at the place of its
// object.
#include "tracing/contact_sheet.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

#include "formats/files/private_folder.h"
#include "tracing/file_route.h"
#include "tracing/image_objects.h"
#include "tracing/testing/test_pictures.h"

namespace tellix {
namespace {

using namespace test_pictures;

// The scale square first, two objects, a speck below the minimum size and
// an object whose top pixel is the only link between its two halves.
const std::vector<Block> kBlocks = {
    {20, 10, 30, 30},   {80, 40, 50, 40}, {30, 90, 40, 30},   {160, 20, 5, 5},
    {110, 100, 20, 20}, {130, 99, 1, 1},  {131, 100, 20, 20},
};

TraceSettings Settings() {
  TraceSettings settings;
  settings.channel = 1;
  settings.threshold = 128;
  settings.openings = 0;
  settings.minSize = 100;
  return settings;
}

bool Near(QRgb pixel, const QColor& colour) {
  return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
             std::abs(qBlue(pixel) - colour.blue()) <=
         12;
}

class ContactSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    image_ = folder_.path() / "blocks.png";
    ASSERT_TRUE(Picture(200, 150, {}, kBlocks).save(QString::fromStdString(image_.string())));
  }

  PrivateFolder folder_{"tellix_contact_sheet_test_"};
  std::filesystem::path image_;
};

TEST_F(ContactSheet, MarksEveryObjectAtItsPlace) {
  FileRoute route;
  TracePictures pictures;
  const ImageTrace trace = TraceImage(route, image_, Settings(), &pictures);
  ASSERT_TRUE(trace.failure.empty()) << trace.failure;
  ASSERT_EQ(trace.records.size(), 3u);
  ASSERT_EQ(trace.partlyTraced, std::vector<std::string>{"blocks_3"});

  const QImage sheet = DrawContactSheet(pictures, trace, Settings().minSize);
  // The picture below the band of the note.
  ASSERT_EQ(sheet.width(), 200);
  const int band = sheet.height() - 150;
  ASSERT_GT(band, 0);
  // The left edges of the objects, below their names.
  EXPECT_TRUE(Near(sheet.pixel(20, 30 + band), kScaleMarkColour));
  EXPECT_TRUE(Near(sheet.pixel(80, 65 + band), OutlineColour(0)));
  EXPECT_TRUE(Near(sheet.pixel(30, 110 + band), OutlineColour(1)));
  // The tracer goes round one half of the linked object: that half is red.
  EXPECT_TRUE(Near(sheet.pixel(110, 112 + band), kPartlyTracedColour) ||
              Near(sheet.pixel(150, 112 + band), kPartlyTracedColour));
  // The speck's edge, and the image itself inside the outlines.
  EXPECT_TRUE(Near(sheet.pixel(160, 22 + band), kDroppedColour));
  EXPECT_TRUE(Near(sheet.pixel(162, 22 + band), QColor(255 - kObject, kObject, kObject)));
  EXPECT_TRUE(Near(sheet.pixel(105, 65 + band), QColor(255 - kObject, kObject, kObject)));
  EXPECT_TRUE(
      Near(sheet.pixel(180, 140 + band), QColor(255 - kBackground, kBackground, kBackground)));
  // Each name is written above its start pixel in its outline's colour.
  bool named = false;
  for (int y = 26 + band; y < 40 + band; ++y)
    for (int x = 80; x < 120; ++x) named |= Near(sheet.pixel(x, y), OutlineColour(0));
  EXPECT_TRUE(named);

  EXPECT_EQ(DroppedObjectEdges(pictures.filtered, Settings().minSize).size(), 1u);
  EXPECT_EQ(DroppedObjectEdges(pictures.filtered, 10).size(), 0u);
}

TEST_F(ContactSheet, TheSheetPicturesLeaveTheRecordsAsTheyAre) {
  FileRoute route;
  TracePictures pictures;
  const ImageTrace drawn = TraceImage(route, image_, Settings(), &pictures);
  const ImageTrace plain = TraceImage(route, image_, Settings());
  ASSERT_EQ(drawn.records.size(), plain.records.size());
  for (std::size_t i = 0; i < plain.records.size(); ++i) {
    EXPECT_EQ(drawn.records[i].name, plain.records[i].name);
    EXPECT_EQ(drawn.records[i].info, plain.records[i].info);
    EXPECT_EQ(drawn.records[i].codes, plain.records[i].codes);
  }
}

// Names at the top and the right edge are moved into the picture, below
// the note's band; the note is broken to the picture's width.
TEST_F(ContactSheet, LabelsStayInsideThePictureAndClearOfTheNote) {
  const std::vector<Block> blocks = {{20, 10, 30, 30}, {150, 8, 45, 30}, {60, 80, 40, 30}};
  ASSERT_TRUE(Picture(200, 150, {}, blocks).save(QString::fromStdString(image_.string())));
  FileRoute route;
  TracePictures pictures;
  const ImageTrace trace = TraceImage(route, image_, Settings(), &pictures);
  ASSERT_TRUE(trace.failure.empty()) << trace.failure;
  ASSERT_TRUE(trace.scaleFound);
  ASSERT_EQ(trace.records.size(), 2u);

  const QImage sheet = DrawContactSheet(pictures, trace, Settings().minSize);
  const SheetLabel note =
      SheetNote(trace, 0, Settings().minSize, ObjectsAtBorder(pictures.filtered));
  const auto labels = LayOutLabels(trace, note, QSize(200, 150), 1.0);
  ASSERT_EQ(labels.size(), 4u);
  QFont font;
  font.setPixelSize(14);
  const QFontMetrics metrics(font);
  const QStringList lines = labels[0].text.split('\n');
  ASSERT_GT(lines.size(), 1);
  EXPECT_EQ(lines.join(" "), note.text);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line) + 4);
  const QRectF noteBox(0, 0, widest, metrics.height() * lines.size());
  EXPECT_EQ(labels[0].box, noteBox);
  EXPECT_LE(noteBox.width(), 200);
  ASSERT_EQ(sheet.size(), QSize(200, 150 + metrics.height() * lines.size()));
  const QRectF picture(0, noteBox.bottom(), 200, 150);

  EXPECT_EQ(labels[1].text, kScaleRowName);
  EXPECT_EQ(labels[2].text, "blocks_1");
  EXPECT_EQ(labels[3].text, "blocks_2");
  for (std::size_t i = 1; i < labels.size(); ++i) {
    const SheetLabel& label = labels[i];
    SCOPED_TRACE(label.text.toStdString());
    EXPECT_EQ(label.box.size(),
              QSizeF(metrics.horizontalAdvance(label.text) + 4, metrics.height()));
    EXPECT_TRUE(picture.contains(label.box));
    EXPECT_FALSE(label.box.intersects(noteBox));
    // Drawn there, on its light box over the dark ground.
    const QRgb corner = sheet.pixel(label.box.topLeft().toPoint() + QPoint(1, 1));
    EXPECT_GE(std::min({qRed(corner), qGreen(corner), qBlue(corner)}), 195);
  }
  // A name with room stays above its start pixel.
  EXPECT_EQ(labels[3].box.left(), 60.5);
  EXPECT_EQ(labels[3].box.bottom(), picture.top() + 80.5 - 2);
}

TEST(ContactSheetNote, SaysWhatTheQualityTableSays) {
  ImageTrace empty;
  empty.threshold = 128;
  empty.scaleFault = "there is no object";
  ImageTrace scaled = empty;
  scaled.records.resize(1);
  scaled.scaleFault.clear();
  scaled.scaleFound = true;
  ImageTrace unscaled = empty;
  unscaled.records.resize(2);
  unscaled.scaleFault = "no object is square";
  const struct {
    const ImageTrace& trace;
    int dropped, atBorder;
    const char* note;
  } cases[] = {
      {empty, 0, 0,
       "0 objects dropped for their size (100 pixels or fewer); threshold 128; no objects"},
      {scaled, 1, 2,
       "1 object dropped for their size (100 pixels or fewer); threshold 128; scale found; 2 at "
       "the border, traced cut"},
      {unscaled, 3, 0,
       "3 objects dropped for their size (100 pixels or fewer); threshold 128; no scale object: no "
       "object is square"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SheetNote(c.trace, c.dropped, 100, c.atBorder).text.toStdString(), c.note);
}

TEST(ContactSheetSize, LargeImagesAreScaledDownToAboutTwoMegapixels) {
  EXPECT_EQ(SheetScale(1600, 1200), 1.0);
  TracePictures pictures;
  pictures.loaded = QImage(6000, 4000, QImage::Format_RGB32);
  pictures.loaded.fill(Qt::white);
  pictures.filtered = QImage(6000, 4000, QImage::Format_RGB32);
  pictures.filtered.fill(Qt::black);
  const QImage sheet = DrawContactSheet(pictures, ImageTrace{}, 500);
  // The picture, below the note's line.
  const int height = sheet.height() - QFontMetrics(SheetFont()).height();
  EXPECT_LE(sheet.width() * height, 2'000'000 * 1.01);
  EXPECT_GE(sheet.width() * height, 1'900'000);
  EXPECT_NEAR(static_cast<double>(sheet.width()) / height, 1.5, 0.01);
}

}  // namespace
}  // namespace tellix
