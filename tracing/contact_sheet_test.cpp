// Contact sheets of generated pictures: every mark at the place of its
// object.
#include "tracing/contact_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "formats/files/private_folder.h"
#include "tracing/file_route.h"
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
  ASSERT_EQ(sheet.size(), QSize(200, 150));
  // The left edges of the objects, below their names.
  EXPECT_TRUE(Near(sheet.pixel(20, 30), kScaleMarkColour));
  EXPECT_TRUE(Near(sheet.pixel(80, 65), OutlineColour(0)));
  EXPECT_TRUE(Near(sheet.pixel(30, 110), OutlineColour(1)));
  // The tracer goes round one half of the linked object: that half is red.
  EXPECT_TRUE(Near(sheet.pixel(110, 112), kPartlyTracedColour) ||
              Near(sheet.pixel(150, 112), kPartlyTracedColour));
  // The speck's edge, and the image itself inside the outlines.
  EXPECT_TRUE(Near(sheet.pixel(160, 22), kDroppedColour));
  EXPECT_TRUE(Near(sheet.pixel(162, 22), QColor(255 - kObject, kObject, kObject)));
  EXPECT_TRUE(Near(sheet.pixel(105, 65), QColor(255 - kObject, kObject, kObject)));
  EXPECT_TRUE(Near(sheet.pixel(180, 140), QColor(255 - kBackground, kBackground, kBackground)));
  // Each name is written above its start pixel in its outline's colour.
  bool named = false;
  for (int y = 26; y < 40; ++y)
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

TEST(ContactSheetSize, LargeImagesAreScaledDownToAboutTwoMegapixels) {
  EXPECT_EQ(SheetScale(1600, 1200), 1.0);
  TracePictures pictures;
  pictures.loaded = QImage(6000, 4000, QImage::Format_RGB32);
  pictures.loaded.fill(Qt::white);
  pictures.filtered = QImage(6000, 4000, QImage::Format_RGB32);
  pictures.filtered.fill(Qt::black);
  const QImage sheet = DrawContactSheet(pictures, ImageTrace{}, 500);
  EXPECT_LE(sheet.width() * sheet.height(), 2'000'000 * 1.01);
  EXPECT_GE(sheet.width() * sheet.height(), 1'900'000);
  EXPECT_NEAR(static_cast<double>(sheet.width()) / sheet.height(), 1.5, 0.01);
}

}  // namespace
}  // namespace tellix
