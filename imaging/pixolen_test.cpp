// The library's calls as the chain coder makes them: on channel files, with
// the statuses and the rule that a file is rewritten only after success.
#include "imaging/pixolen.h"

#include <gtest/gtest.h>

#include <array>

#include "imaging/channel_file.h"
#include "imaging/testing/damage_case.h"
#include "imaging/testing/test_images.h"
#include "test_support/failing_allocations.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

// Each test starts from three identical channel files of 13 bytes, a 4-byte header and 3 x 3
// pixels, in a folder of its own, so a test may damage one channel and compare it with the others
// or with its earlier bytes.
class PixolenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ASSERT needs SetUp to return void; when it fails, the test body is not run.
    for (const char* ext : {".r", ".g", ".b"})
      ASSERT_EQ(WriteChannelFile(base_ + ext, Drawn({"#..", ".#.", "..#"})), ImageStatus::Ok);
  }
  // Returns the header along with the pixels, so comparing two results also catches a changed
  // width or height.
  std::string Channel(const char* ext) { return ReadWholeFile(base_ + ext); }

  TempFolder folder_;
  // Members are initialised in the order of their declaration, so folder_ has to stand above
  // base_, whose initialiser calls it.
  const std::string base_ = folder_.Path("~work1");
  const char* base() { return base_.c_str(); }
};

TEST_F(PixolenTest, RewritesOnlyTheChosenChannel) {
  const std::string before = Channel(".r");
  ASSERT_EQ(LookupFilter(base(), 1, 9, 0, 0), 0);  // negative
  // The lengths are given because the bytes contain zeros, at which a string built from the bare
  // literal would end. The diagonal of 255 has become 0 and the rest 255.
  EXPECT_EQ(Channel(".g"),
            std::string("\0\3\0\3", 4) + std::string("\0\xff\xff\xff\0\xff\xff\xff\0", 9));
  EXPECT_EQ(Channel(".r"), before);
  EXPECT_EQ(Channel(".b"), before);
}

TEST_F(PixolenTest, RefusesInvalidArgumentsWithoutTouchingTheFile) {
  const std::string before = Channel(".r");
  double histogram[256];
  ObjectRecord table[PIXOLEN_OBJECT_TABLE_SIZE];
  const std::array<int, 11> results = {
      LookupFilter(base(), 0, 11, 0, 0), LookupFilter(base(), 0, -1, 0, 0),
      LookupFilter(base(), 0, 3, 0, 0),  LookupFilter(base(), 0, 4, 5, 0),
      LookupFilter(base(), 3, 0, 0, 0),  LocalFilter(base(), 0, 9, 3),
      LocalFilter(base(), 0, 1, 1),      LocalFilter(base(), 0, 8, 0),
      EroDilFilter(base(), -1, 1, 1),    Labeling(base(), 0, nullptr, 0, 0),
      FindThreshold(base(), 0, nullptr),
  };
  // FindThreshold returns its status negated, so the absolute value lets one check serve all the
  // calls.
  for (std::size_t i = 0; i < results.size(); ++i)
    EXPECT_EQ(std::abs(results[i]), 100) << "call " << i;
  // Table and histogram are valid here, which leaves the channel number as the only reason to
  // refuse.
  EXPECT_EQ(Labeling(base(), 5, table, 0, 0), 100);
  EXPECT_EQ(FindThreshold(base(), 7, histogram), -100);
  EXPECT_EQ(Channel(".r"), before);
}

TEST_F(PixolenTest, ReportsFileFailuresAndLeavesADamagedFileAsItWas) {
  const std::string valid = Channel(".r");
  // Bytes 0 and 1 hold the width, 2 and 3 the height. The last case claims 32768 x 32769 pixels,
  // which is 2^30 + 32768 and so one row over the limit.
  const DamageCase cases[] = {
      {"empty", "", 5},
      {"cut in the header", valid.substr(0, 3), 1},
      {"zero height", valid.substr(0, 2) + std::string("\0\0", 2) + valid.substr(4), 9},
      // Four bytes claiming 65535 x 65535 pixels cost nothing.
      {"more pixels than an image may have", std::string("\xff\xff\xff\xff", 4), 9},
      {"one row more than an image may have", std::string("\x80\x00\x80\x01", 4), 9},
  };
  double histogram[256];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    WriteWholeFile(base_ + ".r", c.bytes);
    EXPECT_EQ(EroDilFilter(base(), 0, 1, 1), c.status);
    EXPECT_EQ(ExtractContour(base(), 0), c.status);
    EXPECT_EQ(FindThreshold(base(), 0, histogram), -c.status);
    EXPECT_EQ(LookupFilter(base(), 0, 9, 0, 0), c.status);
    // One comparison after the four calls is enough: the file is written once per case, so a
    // rewrite by any of them would show here.
    EXPECT_EQ(Channel(".r"), c.bytes);
  }
  const std::string missing = folder_.Path("none");
  EXPECT_EQ(LookupFilter(missing.c_str(), 0, 0, 0, 0), 3);
  EXPECT_EQ(FindThreshold(missing.c_str(), 0, histogram), -3);
  // Unlike FindThreshold, this call returns the status without negating it.
  EXPECT_EQ(FindLocalThreshold(missing.c_str(), 0, histogram, 0, 0, 1, 1), 3);
  EXPECT_EQ(LookupFilter(nullptr, 0, 0, 0, 0), 3);
}

TEST_F(PixolenTest, ChannelCutAnywhere) {
  const std::string valid = Channel(".b");
  ObjectRecord table[PIXOLEN_OBJECT_TABLE_SIZE];
  for (std::size_t length = 0; length < valid.size(); ++length) {
    SCOPED_TRACE(length);
    WriteWholeFile(base_ + ".b", valid.substr(0, length));
    // Lengths 1 to 3 cut the header; from 4 to 12 the header is whole and only pixels are missing,
    // which is no error.
    const int expected = length == 0 ? 5 : length < 4 ? 1 : 0;
    ASSERT_EQ(Labeling(base(), 2, table, 0, 0), expected);
    if (expected != 0) {
      ASSERT_EQ(Channel(".b"), valid.substr(0, length));
    } else {
      ASSERT_EQ(Channel(".b").size(), valid.size());  // the missing pixels read as 255
    }
  }
}

TEST_F(PixolenTest, BinarisesAndExchangesTheTwoLevels) {
  // Curve 10 with start t and width 256 - t: levels below t become 255.
  ASSERT_EQ(WriteChannelFile(base_ + ".r", Drawn({"#.", ".#"})), ImageStatus::Ok);
  // The image holds only 0 and 255, so every t from 1 to 255 separates them; at 255 the window is
  // that single level.
  for (int t : {1, 128, 255}) {
    ASSERT_EQ(LookupFilter(base(), 0, 10, t, 256 - t), 0);
    GrayImage image;
    ASSERT_EQ(ReadChannelFile(base_ + ".r", image), ImageStatus::Ok);
    EXPECT_EQ(Drawing(image), (std::vector<std::string>{".#", "#."})) << t;
    // The second exchange restores the drawing, so the next t starts from the same image.
    ASSERT_EQ(LookupFilter(base(), 0, 10, t, 256 - t), 0);
  }
  // With start 0 the window covers all levels and none lies below it, so every pixel becomes 0.
  ASSERT_EQ(LookupFilter(base(), 0, 10, 0, 256), 0);
  EXPECT_EQ(Channel(".r"), std::string("\0\2\0\2\0\0\0\0", 8));
}

TEST_F(PixolenTest, FindsTheThresholdAndFillsTheHistogram) {
  GrayImage image(4, 2);
  const std::uint8_t levels[] = {10, 10, 10, 200, 200, 200, 200, 220};
  std::copy(std::begin(levels), std::end(levels), image.pixels().begin());
  ASSERT_EQ(WriteChannelFile(base_ + ".b", image), ImageStatus::Ok);
  double histogram[256];
  // Every split from 10 to 199 is the same, and the smallest level wins. The shares are eighths,
  // exact in binary, so EXPECT_EQ can compare them.
  EXPECT_EQ(FindThreshold(base(), 2, histogram), 10);
  EXPECT_EQ(histogram[10], 3.0 / 8);
  EXPECT_EQ(histogram[200], 4.0 / 8);
  EXPECT_EQ(histogram[220], 1.0 / 8);
  // The right half, its last column and row included.
  EXPECT_EQ(FindLocalThreshold(base(), 2, histogram, 2, 0, 3, 1), 10);
  EXPECT_EQ(histogram[10], 1.0 / 4);
  EXPECT_EQ(histogram[200], 2.0 / 4);
  EXPECT_EQ(histogram[220], 1.0 / 4);
  // Corners outside the image count what lies inside.
  EXPECT_EQ(FindLocalThreshold(base(), 2, histogram, -5, -5, 100, 100), 10);
  EXPECT_EQ(histogram[200], 4.0 / 8);
  // Both ends are included, so an end one before its start already leaves no column.
  EXPECT_EQ(FindLocalThreshold(base(), 2, histogram, 3, 0, 2, 1), 9);
  // Column 4 is the first one past the right edge of this image.
  EXPECT_EQ(FindLocalThreshold(base(), 2, histogram, 4, 0, 9, 1), 9);
  EXPECT_EQ(FindLocalThreshold(base(), 2, histogram, 3, 0, 1, 1), 9);   // right to left
  EXPECT_EQ(FindLocalThreshold(base(), 2, histogram, 0, 1, 3, -1), 9);  // bottom up
}

TEST_F(PixolenTest, OutOfMemoryTellsTheErrorStreamAndEndsWithStatus1) {
  // The statement runs in a child process, so ending it does not end the test program.
  // ExitedWithCode(1) demands a regular exit: death by a signal would fail.
  EXPECT_EXIT(
      {
        FailingAllocations failing;
        LookupFilter(base(), 0, 9, 0, 0);
      },
      ::testing::ExitedWithCode(1), "^insufficient memory available\n$");
}

}  // namespace
}  // namespace tellix
