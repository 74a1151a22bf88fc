/*
 * Checks PlotPixels on a panel 410 wide, from ordinary outlines to the limits of double. Closed
 * chains become points through ChainToPoints and are compared by the bounding box of their pixels,
 * while the degenerate and huge outlines are given as points and compared pixel by pixel.
 */
#include "viewers/outline_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QRect>

#include "viewers/chain_points.h"
#include "viewers/viewer_test_files.h"

namespace tellix {
namespace {

using viewer_test_files::RectangleChain;

// The list must not be empty, as the box starts from its front. QRect(p, p) covers one pixel, so
// both corners are inclusive.
QRect Bounds(const std::vector<QPoint>& pixels) {
  QRect bounds(pixels.front(), pixels.front());
  for (const QPoint& p : pixels) bounds |= QRect(p, p);
  return bounds;
}

TEST(PlotPixels, TheLargerRangeSpans90PercentOfTheWidthAroundHalfTheWidth) {
  // On a panel 410 wide the larger range spans 369 pixels, from 20 to 389,
  // and the smaller is centred at 205 whatever the panel's height.
  const struct {
    const char* outline;
    std::vector<std::int16_t> chain;
    // 0.9 * 410 = 369 puts the longer side's ends at 20.5 and 389.5, hence pixels 20 and 389. A
    // side half as long spans 184.5, from 112.75 to 297.25, hence 112 and 297.
    QRect bounds;
  } cases[] = {
      {"wide", RectangleChain(20, 10), QRect(QPoint(20, 112), QPoint(389, 297))},
      {"tall", RectangleChain(10, 20), QRect(QPoint(112, 20), QPoint(297, 389))},
      {"square", {0, 2, 4, 6}, QRect(QPoint(20, 20), QPoint(389, 389))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outline);
    const std::vector<OutlinePoint> points = ChainToPoints(c.chain);
    const std::vector<QPoint> pixels = PlotPixels(points, 410);
    ASSERT_EQ(pixels.size(), points.size());
    EXPECT_EQ(Bounds(pixels), c.bounds);
  }
  // y grows upward: the square's first point (1, 0) is its lower right corner.
  const std::int16_t square[] = {0, 2, 4, 6};
  EXPECT_EQ(PlotPixels(ChainToPoints(square), 410).front(), QPoint(389, 389));
}

// From -kMax to kMax both ends are finite, but their difference overflows to infinity, so that
// outline counts as having no extent.
TEST(PlotPixels, AnOutlineWithNoExtentIsTheCentre) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kMax = std::numeric_limits<double>::max();
  const struct {
    const char* outline;
    std::vector<OutlinePoint> points;
  } cases[] = {
      {"no point", {}},
      {"one point", {{3, 4}}},
      {"all points equal", {{-2, 7}, {-2, 7}, {-2, 7}}},
      {"a point that is no number", {{0, 0}, {kNan, 1}, {1, 1}}},
      {"an infinite point", {{0, 0}, {1, kInf}}},
      {"a range beyond the doubles", {{-kMax, 0}, {kMax, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outline);
    EXPECT_EQ(PlotPixels(c.points, 410), std::vector<QPoint>{QPoint(205, 205)});
  }
}

// The x range, kMax / 2, is finite, but the sum of the two x values is not: a midpoint taken as
// (min + max) / 2 would overflow.
TEST(PlotPixels, ExtremeMagnitudesStayOnTheirPixels) {
  constexpr double kMax = std::numeric_limits<double>::max();
  const std::vector<OutlinePoint> points = {{kMax / 2, kMax / 2}, {kMax, kMax / 2}};
  const std::vector<QPoint> pixels = PlotPixels(points, 410);
  ASSERT_EQ(pixels.size(), 2u);
  EXPECT_EQ(pixels[0], QPoint(20, 205));
  EXPECT_EQ(pixels[1], QPoint(389, 205));
}

}  // namespace
}  // namespace tellix
