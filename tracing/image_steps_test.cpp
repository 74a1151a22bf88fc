/*
 * Runs the steps and whole traces on small drawn pictures and checks pixel counts, file bytes,
 * messages and chain records. The fixture gives each test fresh work files and a separate folder
 * for its inputs. Some tests call the steps one at a time, mostly after LoadGray; others hand a
 * saved picture and settings to TraceImage. The expected numbers follow from the drawn shapes:
 * discs given as centre and radius, blocks as left, top, width and height.
 */
#include "tracing/image_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "test_support/whole_file.h"
#include "tracing/file_route.h"
#include "tracing/image_objects.h"
#include "tracing/image_trace.h"
#include "tracing/object_threshold.h"
#include "tracing/testing/test_pictures.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using namespace test_pictures;

class ImageStepsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(files_.ok()); }

  std::string InputPath(const std::string& name) { return (inputs_.path() / name).string(); }

  // Loads the picture and runs Gray Scale on the green channel.
  void LoadGray(const QImage& picture) {
    // An ASSERT that fails here ends this helper but not the test that called it.
    ASSERT_TRUE(steps_.Load(Save(picture, InputPath("in.png"))).ok);
    ASSERT_EQ(steps_.GrayScale(1), StepFailure::None);
  }

  WorkFiles files_;
  PrivateFolder inputs_{"tellix_steps_test_"};
  // Declared after `files_`, because the steps keep a reference to it: members are made in this
  // order and destroyed in reverse.
  ImageSteps steps_{files_};
  FileRoute route_;
};

// No level lies below 0, so nothing becomes object. For bright objects the exchange must not turn
// that into a white image: the second run's window covers all levels too.
TEST_F(ImageStepsTest, ThresholdZeroEmptiesTheImageForBothObjectColours) {
  for (const bool bright : {false, true}) {
    SCOPED_TRACE(bright ? "bright" : "dark");
    LoadGray(Picture(30, 20, {{15, 10, 5}}));
    ASSERT_EQ(steps_.Binarize(1, 0, bright), StepFailure::None);
    const std::vector<int> levels = GreenLevels(files_.work1Bmp());
    // 30 x 20 pixels. The count is checked first because all_of is true for an empty vector.
    ASSERT_EQ(levels.size(), 600u);
    EXPECT_TRUE(std::all_of(levels.begin(), levels.end(), [](int v) { return v == 0; }));
  }
}

// Both runs use the same dark block of 4 x 3 = 12 pixels on 600. Asking for bright objects
// therefore makes the other 588 pixels white.
TEST_F(ImageStepsTest, BinarizingMakesObjectsWhiteForEitherColour) {
  for (const bool bright : {false, true}) {
    SCOPED_TRACE(bright ? "bright" : "dark");
    LoadGray(Picture(30, 20, {}, {{10, 5, 4, 3}}));
    ASSERT_EQ(steps_.Binarize(1, 128, bright), StepFailure::None);
    const std::vector<int> levels = GreenLevels(files_.work1Bmp());
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 255), bright ? 600 - 12 : 12);
  }
}

TEST_F(ImageStepsTest, MakeHistogramOfOneLevelOrWithoutChannelsFindsNoThreshold) {
  Histogram histogram;
  // Must come before LoadGray, which would make the channel files whose absence is tested here.
  const int failed = steps_.MakeHistogram(1, histogram);  // no channel files yet
  EXPECT_LT(failed, 0);
  EXPECT_EQ(ObjectThreshold(failed, histogram), std::nullopt);
  LoadGray(Picture(10, 10, {}));
  EXPECT_EQ(ObjectThreshold(steps_.MakeHistogram(1, histogram), histogram), std::nullopt);
  // The histogram holds shares, not counts: all 100 pixels have the one level, which gives 1.0.
  EXPECT_DOUBLE_EQ(histogram[kBackground], 1.0);
}

// The threshold found makes the darkest level object too: a clean picture
// of two levels is traced whole.
TEST_F(ImageStepsTest, TheFoundThresholdMakesTheDarkClassObject) {
  for (const bool bright : {false, true}) {
    SCOPED_TRACE(bright ? "bright" : "dark");
    // The two levels change places for bright objects, so the block is the object in both runs and
    // the count of 12 holds for both.
    const int object = bright ? kBackground : kObject, background = bright ? kObject : kBackground;
    LoadGray(Picture(30, 20, {}, {{10, 5, 4, 3}}, object, background));
    Histogram histogram;
    const auto threshold = ObjectThreshold(steps_.MakeHistogram(1, histogram), histogram);
    // Binarize takes the levels strictly below the threshold, so the dark level itself is included
    // only from kObject + 1 on.
    ASSERT_EQ(threshold, kObject + 1);
    ASSERT_EQ(steps_.Binarize(1, *threshold, bright), StepFailure::None);
    const std::vector<int> levels = GreenLevels(files_.work1Bmp());
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 255), 12);
  }
}

TEST_F(ImageStepsTest, TwoSelectionsCutTheSecondRectangleOutOfTheFirst) {
  // Every pixel's green level tells its place: 4 x + y.
  QImage picture(40, 30, QImage::Format_RGB888);
  // The largest level is 4 x 39 + 29 = 185, so every value fits into the 8-bit channel.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) picture.setPixel(x, y, qRgb(0, 4 * x + y, 0));
  ASSERT_TRUE(steps_.Load(Save(picture, InputPath("in.png"))).ok);
  // The corners are given bottom right first, to show that their order does not matter. The cut
  // starts at (5, 5) of the picture.
  ASSERT_EQ(steps_.Select({30, 25}, {5, 5}), StepFailure::None);
  ASSERT_EQ(steps_.Select({2, 3}, {10, 8}), StepFailure::None);
  const QImage cut(QString::fromStdString(files_.work1Bmp()));
  // Both corners belong to the rectangle: columns 2 to 10 are 9 and rows 3 to 8 are 6.
  ASSERT_EQ(cut.size(), QSize(9, 6));
  // The second cut starts at (2, 3) of the first, which is (7, 8) of the picture. Its last pixel,
  // (8, 5), is (15, 13) there.
  EXPECT_EQ(qGreen(cut.pixel(0, 0)), 4 * 7 + 8);
  EXPECT_EQ(qGreen(cut.pixel(8, 5)), 4 * 15 + 13);
}

TEST_F(ImageStepsTest, ASelectionBeyondTheImageFailsAndKeepsTheImage) {
  ASSERT_TRUE(steps_.Load(Save(Picture(40, 30, {{20, 15, 6}}), InputPath("in.png"))).ok);
  const std::string before = ReadWholeFile(files_.work1Bmp());
  // The last column is 39 and the last row 29, so each pair has a corner just one pixel outside:
  // right, left, then below.
  for (const auto& corners : {std::pair<ImagePoint, ImagePoint>{{0, 0}, {40, 10}},
                              {{-1, 0}, {10, 10}},
                              {{0, 0}, {10, 30}}}) {
    EXPECT_EQ(steps_.Select(corners.first, corners.second), StepFailure::PartialBmp);
    EXPECT_EQ(ReadWholeFile(files_.work1Bmp()), before);
  }
  EXPECT_STREQ(FailureMessage(StepFailure::PartialBmp).text,
               "Cannot convert from ~work2.bmp to ~work1.bmp");
}

TEST_F(ImageStepsTest, AFailedStepRestoresTheImageFromBeforeIt) {
  LoadGray(Picture(30, 20, {{15, 10, 5}}));
  const std::string before = ReadWholeFile(files_.work1Bmp());
  // A directory in place of the green channel file makes every attempt to open it for writing
  // fail. EroDil and Label do not check the split of the bitmap, so the failure reported is that
  // of the filter or the labeling.
  fs::remove(files_.base() + ".g");
  fs::create_directory(files_.base() + ".g");  // cannot be written any more
  EXPECT_EQ(steps_.EroDil(1, 1), StepFailure::EroDilFilter);
  EXPECT_EQ(ReadWholeFile(files_.work1Bmp()), before);
  // The 257 must equal PIXOLEN_OBJECT_TABLE_SIZE, or the array is another type and the call does
  // not compile.
  EXPECT_EQ(steps_.Label(1, 0, 0, *std::make_unique<std::array<ObjectRecord, 257>>()),
            StepFailure::Labeling);
  EXPECT_EQ(ReadWholeFile(files_.work1Bmp()), before);
}

// Settings for the test pictures: green channel (red holds the inverse),
// dark objects, a fixed threshold between the two levels.
TraceSettings PictureSettings() {
  TraceSettings settings;
  settings.channel = 1;
  settings.threshold = 128;
  settings.minSize = 20;
  return settings;
}

// Four objects: the scale (a square) at the top, three discs below it.
QImage ScaleAndThreeObjects() {
  // The block starts at row 5 and the discs below row 50, so a scan by rows meets the scale first.
  return Picture(120, 100, {{20, 60, 8}, {50, 62, 9}, {80, 60, 7}}, {{50, 5, 25, 20}});
}

TEST_F(ImageStepsTest, AScaleAtTheTopIsLeftOutAndGivesEveryRecordOneAreaPerPixel) {
  TraceSettings settings = PictureSettings();
  // Without an opening nothing trims the block before its pixels are counted.
  settings.openings = 0;
  settings.scaleSizeX = 10;
  settings.scaleSizeY = 8;
  const ImageTrace trace =
      TraceImage(route_, Save(ScaleAndThreeObjects(), InputPath("leaf A.png")), settings);
  ASSERT_EQ(trace.failure, "");
  EXPECT_TRUE(trace.scaleFound);
  // An ASSERT, because the loop below indexes three records.
  ASSERT_EQ(trace.records.size(), 3u);
  // The scale keeps 25 x 20 pixels; 80 square mm over 500 pixels.
  const char* names[] = {"leaf_A_1", "leaf_A_2", "leaf_A_3"};
  // 80 / 500 is 0.16, written as 1.600000E-01. The numbers start at 1 after the scale, and the
  // space of "leaf A" becomes "_".
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(trace.records[i].name, names[i]);
    EXPECT_EQ(trace.records[i].info[2], "1.600000E-01");
  }
  EXPECT_TRUE(trace.partlyTraced.empty());
}

// The block that served as the scale above is now an object like the discs, so there are four
// records and the numbers run to 4.
TEST_F(ImageStepsTest, WithoutAScaleEveryObjectIsWrittenWithTheZeroText) {
  TraceSettings settings = PictureSettings();
  settings.scale = ScalePlace::None;
  const ImageTrace trace =
      TraceImage(route_, Save(ScaleAndThreeObjects(), InputPath("leaf.png")), settings);
  ASSERT_EQ(trace.failure, "");
  ASSERT_EQ(trace.records.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(trace.records[i].name, "leaf_" + std::to_string(i + 1));
    EXPECT_EQ(trace.records[i].info[2], "0.000000E+00");
  }
}

TEST_F(ImageStepsTest, ScanXWithTheScaleOnTheRightTakesTheLargestColumn) {
  TraceSettings settings = PictureSettings();
  settings.openings = 0;
  // By rows the block, at row 10, would come before the disc around (15, 40); by columns it is
  // last, at 90.
  settings.scanDirection = 1;
  settings.scale = ScalePlace::Last;
  settings.scaleSizeX = 10;
  settings.scaleSizeY = 20;
  // The scale block stands right of the discs; the discs are traced left to right.
  const ImageTrace trace = TraceImage(
      route_,
      Save(Picture(120, 60, {{40, 15, 6}, {15, 40, 5}}, {{90, 10, 10, 20}}), InputPath("x.png")),
      settings);
  ASSERT_EQ(trace.failure, "");
  ASSERT_EQ(trace.records.size(), 2u);
  // The discs start at 15 - 5 = 10 and 40 - 6 = 34. The picture lists the right one first, so this
  // order comes from the scan and not from the drawing.
  EXPECT_EQ(trace.records[0].info[0], "10");  // SX of the left disc
  EXPECT_EQ(trace.records[1].info[0], "34");
  // 10 x 20 square millimetres over the block's 10 x 20 pixels.
  EXPECT_EQ(trace.records[0].info[2], AreaPerPixelText(200.0 / 200));
}

// The same picture in the formats users have: each traces as its 24-bit
// bitmap does.
TEST_F(ImageStepsTest, PngJpegAndEightBitBitmapsTraceLikeTheTwentyFourBitBitmap) {
  // Every edge lies on a multiple of 8, so none runs through one of the 8 x 8 blocks a JPEG is
  // coded in, where it would blur.
  const QImage picture = Picture(96, 64, {}, {{8, 8, 24, 16}, {48, 24, 32, 32}, {16, 40, 16, 16}});
  TraceSettings settings = PictureSettings();
  settings.minSize = 50;
  settings.scale = ScalePlace::None;
  const auto trace = [&](const std::string& name, const char* format, int quality = -1) {
    // Every file is called "picture" before its extension, since the records carry the name and
    // are compared as text.
    const std::string path = Save(
        picture.convertToFormat(format && std::string(format) == "bmp8" ? QImage::Format_Indexed8
                                                                        : QImage::Format_RGB888),
        InputPath(name), format && std::string(format) == "bmp8" ? "BMP" : format, quality);
    std::ostringstream out;
    for (const auto& record : TraceImage(route_, path, settings).records)
      AppendChainRecord(out, record);
    return out.str();
  };
  const std::string expected = trace("picture.bmp", "BMP");
  // One line for each block. Without this check, traces that all failed would compare equal as
  // empty strings.
  ASSERT_EQ(std::count(expected.begin(), expected.end(), '\n'), 3);
  EXPECT_EQ(ReadWholeFile(InputPath("picture.bmp"))[28], 24);
  EXPECT_EQ(trace("picture.png", "PNG"), expected);
  EXPECT_EQ(trace("picture.jpg", "JPEG", 100), expected);
  const std::string eightBit = trace("picture.bmp", "bmp8");
  // This file has replaced the 24-bit one of the same name, whose trace is already kept in
  // `expected`. The depth shows that the picture was really saved with fewer bits.
  EXPECT_LT(ReadWholeFile(InputPath("picture.bmp"))[28], 24);  // bits per pixel
  EXPECT_EQ(eightBit, expected);
}

TEST_F(ImageStepsTest, AnImageTooLargeForAChannelFileIsRefusedByName) {
  // One pixel more than the 65535 allowed, and only 2 high to keep the file small.
  const QImage wide(65536, 2, QImage::Format_RGB888);
  const LoadedImage loaded = steps_.Load(Save(wide, InputPath("wide scan.png")));
  EXPECT_FALSE(loaded.ok);
  EXPECT_EQ(loaded.message,
            "Cannot load wide scan.png: 65536 x 2 pixels; an image may have at most 65535 pixels "
            "on each side");
}

// A bitmap cut inside its header, and one Qt cannot read, say what they are.
TEST_F(ImageStepsTest, ADamagedBitmapIsNamedForWhatItIs) {
  const std::string whole = ReadWholeFile(Save(Picture(8, 4, {}), InputPath("whole.bmp"), "BMP"));
  // A BMP header is 14 bytes for the file and 40 for the image, 54 together.
  WriteWholeFile(InputPath("cut.bmp"), whole.substr(0, 30));
  EXPECT_EQ(steps_.Load(InputPath("cut.bmp")).message,
            "Cannot load cut.bmp: the BMP file ends inside its header, after 30 of its 54 bytes");
  std::string unknown = whole;
  // Byte 30 is the lowest byte of the header's compression field.
  unknown[30] = 9;  // a compression no reader knows
  WriteWholeFile(InputPath("unknown.bmp"), unknown);
  const std::string message = steps_.Load(InputPath("unknown.bmp")).message;
  // rfind from position 0 tests how the message begins; the detail in the brackets is left open.
  EXPECT_EQ(message.rfind("Cannot load unknown.bmp: the BMP file is damaged or cut short (", 0), 0u)
      << message;
}

TEST_F(ImageStepsTest, ALoadedBitmapIsWritableAndOverwritesTheOldOne) {
  const std::string path = Save(Picture(8, 4, {}), InputPath("read only.bmp"), "BMP");
  // A copied file can take over the permissions of its source. The second Load shows that a
  // read-only source does not leave a work bitmap that the next image cannot replace.
  fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
  ASSERT_TRUE(steps_.Load(path).ok);
  ASSERT_TRUE(steps_.Load(path).ok);
  EXPECT_EQ(ReadWholeFile(files_.work1Bmp()), ReadWholeFile(path));
  EXPECT_NE(fs::status(files_.work1Bmp()).permissions() & fs::perms::owner_write, fs::perms::none);
}

// Whether copied or converted, a work bitmap that cannot be written says
// why, and no half-written file is taken for it.
TEST_F(ImageStepsTest, AWorkBitmapThatCannotBeWrittenSaysWhy) {
  // The bitmap takes the copying path and the PNG the converting one; both must give the same
  // message.
  for (const char* name : {"picture.bmp", "picture.png"}) {
    SCOPED_TRACE(name);
    const std::string path = Save(Picture(8, 4, {}), InputPath(name), nullptr);
    // Calls LoadWorkBitmap itself, as ImageSteps::Load always writes to the work file. On Linux
    // every write to /dev/full fails as on a full disk.
    const LoadedImage loaded = LoadWorkBitmap(path, "/dev/full");
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.message,
              std::string("Cannot load ") + name +
                  ": cannot write the work bitmap: cannot write the file: No space left "
                  "on device");
  }
}

}  // namespace
}  // namespace tellix
