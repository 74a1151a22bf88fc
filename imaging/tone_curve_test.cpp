#include "imaging/tone_curve.h"

#include <gtest/gtest.h>

namespace tellix {
namespace {

ToneTable Table(int curve, int start, int width) {
  const auto table = BuildToneTable(curve, start, width);
  EXPECT_TRUE(table.has_value());
  return table.value_or(ToneTable{});
}

TEST(ToneCurve, ContrastSetsEveryEntryOfItsThreeSegments) {
  // s = 30, n = 60: a = 10, b = 200.
  const ToneTable t = Table(kContrastCurve, 30, 60);
  const std::pair<int, int> entries[] = {{0, 0},    {29, 9},   {30, 10},  {89, 196},
                                         {90, 200}, {93, 201}, {255, 255}};
  for (const auto& [level, value] : entries) EXPECT_EQ(t[level], value) << level;
}

TEST(ToneCurve, MirroredSquareRootClampsItsLowerQuarterToZero) {
  const ToneTable t = Table(kMirroredSquareRootCurve, 0, 0);
  for (int i = 0; i <= 64; ++i) EXPECT_EQ(t[i], 0) << i;
  EXPECT_EQ(t[65], 1);
  EXPECT_EQ(t[255], 255);
}

TEST(ToneCurve, WindowsAreCutToTheTable) {
  const ToneTable inverse = Table(kInverseWindowCurve, 100, 156);
  EXPECT_EQ(inverse[99], 255);
  EXPECT_EQ(inverse[100], 0);
  EXPECT_EQ(inverse[255], 0);
  const ToneTable all = Table(kInverseWindowCurve, 0, 256);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(all[i], 0);
  const ToneTable window = Table(kWindowCurve, -10, 20);
  EXPECT_EQ(window[9], 255);
  EXPECT_EQ(window[10], 0);
  const ToneTable stretch = Table(kWindowStretchCurve, 100, 50);
  EXPECT_EQ(stretch[99], 0);
  EXPECT_EQ(stretch[100], 0);
  EXPECT_EQ(stretch[125], 127);  // 25 / 50 * 255 = 127.5
  EXPECT_EQ(stretch[149], 249);
  EXPECT_EQ(stretch[150], 0);
  // Ends far beyond 32 bits neither wrap nor fail.
  EXPECT_EQ(Table(kWindowCurve, 2147483647, 2147483647)[255], 0);
}

TEST(ToneCurve, StripesAndStepsRepeatTheirRuns) {
  const ToneTable stripes = Table(kStripesCurve, 2, 3);
  const int pattern[] = {0, 0, 255, 255, 255, 0, 0, 255};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(stripes[i], pattern[i]) << i;
  const ToneTable steps = Table(kStepsCurve, 100, 4);
  EXPECT_EQ(steps[3], 0);
  EXPECT_EQ(steps[4], 100);
  EXPECT_EQ(steps[8], 200);
  EXPECT_EQ(steps[12], 255);  // held once it would exceed 255
  EXPECT_EQ(steps[255], 255);
  EXPECT_EQ(Table(kStepsCurve, -100, 4)[4], 0);  // clamped
}

TEST(ToneCurve, PointCurves) {
  const std::tuple<int, int, int> entries[] = {
      {kIdentityCurve, 77, 77},     {kHalfCurve, 77, 38},      {kSquareRootCurve, 64, 127},
      {kSquareRootCurve, 255, 255}, {kNegativeCurve, 77, 178},
  };
  for (const auto& [curve, level, value] : entries)
    EXPECT_EQ(Table(curve, 0, 0)[level], value) << curve << " " << level;
}

TEST(ToneCurve, RefusesWhatCannotFillATable) {
  EXPECT_FALSE(BuildToneTable(11, 0, 1));
  EXPECT_FALSE(BuildToneTable(-1, 0, 1));
  EXPECT_FALSE(BuildToneTable(kStripesCurve, 0, 0));
  EXPECT_FALSE(BuildToneTable(kStripesCurve, -3, 0));
  EXPECT_TRUE(BuildToneTable(kStripesCurve, 1, 0));  // all 0
  EXPECT_FALSE(BuildToneTable(kStepsCurve, 10, 0));
}

}  // namespace
}  // namespace tellix
