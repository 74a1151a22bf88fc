/*
 * Checks the cut between the two classes and the peaks taken on either side of it, on small
 * histograms written out as level and share pairs.
 */
#include "tracing/object_threshold.h"

#include <gtest/gtest.h>

namespace tellix {
namespace {

// Levels not listed stay 0, which the code under test reads as holding no pixels.
Histogram Levels(std::initializer_list<std::pair<int, double>> shares) {
  Histogram histogram{};
  for (const auto& [level, share] : shares) histogram[level] = share;
  return histogram;
}

TEST(ObjectThreshold, IsOnePastTheDarkClassWhenBothClassesHoldPixels) {
  const struct {
    const char* name;
    int found;
    Histogram histogram;
    std::optional<int> threshold;
  } cases[] = {
      {"two levels", 40, Levels({{40, 0.2}, {210, 0.8}}), 41},
      {"black on white", 0, Levels({{0, 0.1}, {255, 0.9}}), 1},
      {"up to 254", 254, Levels({{254, 0.5}, {255, 0.5}}), 255},
      {"one level, found 0", 0, Levels({{90, 1}}), std::nullopt},
      {"one level at 0", 0, Levels({{0, 1}}), std::nullopt},
      {"a failure", -5, Levels({{40, 0.2}, {210, 0.8}}), std::nullopt},
      {"255 leaves no bright class", 255, Levels({{40, 0.2}, {255, 0.8}}), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ObjectThreshold(c.found, c.histogram), c.threshold);
  }
}

TEST(FindMainLevels, TakesTheMostFrequentLevelOfEachClass) {
  // The cut falls at 42, so 40 with 0.1 leads the dark side and 210 with 0.6 the bright one; the
  // middle is (40 + 210 + 1) / 2 = 125.
  const Histogram noisy = Levels({{38, 0.05}, {40, 0.1}, {41, 0.05}, {200, 0.2}, {210, 0.6}});
  const MainLevels levels = FindMainLevels(41, noisy);
  EXPECT_EQ(levels.dark, 40);
  EXPECT_EQ(levels.bright, 210);
  EXPECT_EQ(MiddleThreshold(levels), 125);

  // Level 0 holds nothing, so there is no cut and the peak comes from all levels.
  const MainLevels one = FindMainLevels(0, Levels({{90, 1}}));
  EXPECT_EQ(one.dark, 90);
  EXPECT_EQ(one.bright, std::nullopt);
}

}  // namespace
}  // namespace tellix
