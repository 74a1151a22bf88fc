#include "imaging/threshold.h"

#include <gtest/gtest.h>

#include <array>

namespace tellix {
namespace {

using Histogram = std::array<double, kGreyLevels>;

TEST(DiscriminantThreshold, SplitsBetweenTwoLevelsAtTheLowerOne) {
  Histogram p{};
  p[40] = 0.25;
  p[180] = 0.75;
  // Every k from 40 to 179 gives the same split; ties keep the smallest.
  EXPECT_EQ(DiscriminantThreshold(p), 40);
}

TEST(DiscriminantThreshold, MaximisesTheBetweenClassVariance) {
  Histogram p{};
  const std::pair<int, double> bins[] = {{10, 0.2}, {20, 0.2}, {120, 0.1}, {200, 0.3}, {210, 0.2}};
  for (const auto& [g, share] : bins) p[g] = share;
  // The best split of the three groups leaves {10, 20} alone.
  EXPECT_EQ(DiscriminantThreshold(p), 20);
}

TEST(DiscriminantThreshold, GivesZeroForASingleLevel) {
  for (int level : {0, 77, 255}) {
    Histogram p{};
    p[level] = 1;
    EXPECT_EQ(DiscriminantThreshold(p), 0) << level;
  }
}

TEST(CountHistogram, CountsTheRectangleInsideTheImage) {
  GrayImage image(3, 2, 5);
  image.at(2, 1) = 9;
  Histogram p{};
  EXPECT_EQ(CountHistogram(image, {1, 0, 99, 99}, p), 4u);
  EXPECT_EQ(p[5], 0.75);
  EXPECT_EQ(p[9], 0.25);
  EXPECT_EQ(CountHistogram(image, {3, 0, 5, 2}, p), 0u);
  EXPECT_EQ(p[5], 0);
  // Ends before starts, in one direction or both.
  for (const PixelRect& reversed :
       {PixelRect{2, 0, 0, 2}, PixelRect{0, 2, 3, 0}, PixelRect{2, 1, 1, 0}}) {
    p[5] = 1;
    EXPECT_EQ(CountHistogram(image, reversed, p), 0u);
    EXPECT_EQ(p[5], 0);
  }
}

// Rows of every length and start, against a count pixel by pixel.
TEST(CountHistogram, CountsEveryPixelOfRowsOfAnyLength) {
  GrayImage image(23, 4);
  std::uint32_t state = 5;
  for (auto& v : image.pixels()) v = static_cast<std::uint8_t>((state = state * 69069 + 1) >> 29);
  for (int x0 = 0; x0 < 5; ++x0)
    for (int x1 = x0; x1 <= 23; ++x1) {
      SCOPED_TRACE(std::to_string(x0) + " to " + std::to_string(x1));
      Histogram p{};
      const std::uint64_t counted = CountHistogram(image, {x0, 1, x1, 4}, p);
      ASSERT_EQ(counted, static_cast<std::uint64_t>(x1 - x0) * 3);
      std::array<int, 8> plain{};
      for (int y = 1; y < 4; ++y)
        for (int x = x0; x < x1; ++x) ++plain[image.at(x, y)];
      for (int g = 0; g < 8; ++g)
        EXPECT_EQ(p[g], counted == 0 ? 0 : static_cast<double>(plain[g]) / counted);
    }
}

}  // namespace
}  // namespace tellix
