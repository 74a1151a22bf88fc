/*
 * Checks the helpers between tracing and output: the ones that order objects, build table rows and
 * record names, shorten a chain for display and judge whether an outline covers its object. The
 * tests pass literal values only and need no image or work folder.
 */
#include "tracing/image_objects.h"

#include <gtest/gtest.h>

#include "tracing/outline_check.h"

namespace tellix {
namespace {

TEST(SortByColumn, OrdersBySxAndKeepsTheOrderOfEqualColumns) {
  // The areas 10 to 14 tell the records apart: at column 20 the order must stay 11, 13 and at
  // column 50 it must stay 10, 12.
  std::vector<ObjectRecord> objects = {
      {10, 50, 1}, {11, 20, 2}, {12, 50, 3}, {13, 20, 4}, {14, 5, 5}};
  SortByColumn(objects);
  const int areas[] = {14, 11, 13, 10, 12};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(objects[i].Area, areas[i]);
}

TEST(ObjectRows, NumberAroundTheScaleRow) {
  const std::vector<ObjectRecord> objects = {{100, 1, 2}, {200, 3, 4}, {300, 5, 6}};
  // The scale row counts from 1. The scale takes no number, so the object after it gets 2 although
  // it stands in row 3; a scale row of 0 means no scale.
  const auto rows = ObjectRows("leaf", objects, 2);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].dataName, "leaf");
  EXPECT_EQ(rows[0].number, "1");
  EXPECT_EQ(rows[1].dataName, "[SCALE]");
  EXPECT_EQ(rows[1].number, "");
  EXPECT_EQ(rows[2].number, "2");
  EXPECT_EQ(rows[2].area, "300");
  EXPECT_EQ(ObjectRows("leaf", objects, 0)[2].number, "3");
}

TEST(AreaPerPixelText, HasSixDecimalsAndAnUpperCaseExponent) {
  EXPECT_EQ(AreaPerPixelText(1.0 / 80), "1.250000E-02");
  EXPECT_EQ(kNoScaleAreaText, "0.000000E+00");
  EXPECT_EQ(AreaPerPixelText(AreaPerPixel(900, 3)), "3.000000E+02");
}

TEST(DataNameToken, MendsWhiteSpaceAndALeadingHashAndKeepsTheNumber) {
  EXPECT_EQ(DataNameToken("leaf_A", "1"), "leaf_A_1");
  EXPECT_EQ(DataNameToken("my leaf\t2", "3"), "my_leaf_2_3");
  EXPECT_EQ(DataNameToken("#12", "4"), "_12_4");
  // The number is never cut: 252 letters and the three characters of "_17" make 255.
  const std::string token = DataNameToken(std::string(300, 'a'), "17");
  EXPECT_EQ(token.size(), 255u);
  EXPECT_EQ(token.substr(252), "_17");
  // A cut never splits a letter of two bytes.
  std::string umlauts;
  // These are 300 bytes. Beside "_1" there is room for 253, which would halve a letter, so 126
  // letters (252 bytes) stay and the token has 254.
  for (int i = 0; i < 150; ++i) umlauts += "\xC3\xA4";
  EXPECT_EQ(DataNameToken(umlauts, "1").size(), 254u);
}

TEST(ChainPreview, ShowsAtMost41ValuesAndTheTerminatorWhenReached) {
  // The terminator -1 counts as one of the 41 values: after 40 codes it still fits, after 41 it
  // does not.
  EXPECT_EQ(ChainPreview({6, 0, 2}), "602-1...");
  EXPECT_EQ(ChainPreview(std::vector<std::int16_t>(100, 5)), std::string(41, '5') + "...");
  EXPECT_EQ(ChainPreview(std::vector<std::int16_t>(40, 1)), std::string(40, '1') + "-1...");
  EXPECT_EQ(ChainPreview(std::vector<std::int16_t>(41, 1)), std::string(41, '1') + "...");
}

TEST(EnclosedPixels, CountsTheObjectOfAWholeOutlineAndLessOfAPartOne) {
  // A 2 x 2 block: down, right, up, left.
  EXPECT_EQ(EnclosedPixels({6, 0, 2, 4}), 4);
  // A line of three pixels, there and back.
  EXPECT_EQ(EnclosedPixels({0, 0, 4, 4}), 3);
  EXPECT_TRUE(TracedWhole({6, 0, 2, 4}, 4));
  EXPECT_FALSE(TracedWhole({6, 0, 2, 4}, 9));
}

}  // namespace
}  // namespace tellix
