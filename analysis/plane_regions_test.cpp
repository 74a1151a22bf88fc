// The convex hull and the 95 % concentration ellipse of groups of points.
#include "analysis/plane_regions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tellix {
namespace {

TEST(PlaneRegions, HullHoldsTheCornersCounterClockwise) {
  const std::vector<PlanePoint> points = {{1, 1}, {0, 0},     {2, 0}, {1, 0}, {2, 2},
                                          {0, 2}, {0.5, 1.5}, {1, 2}, {0, 1}};
  const auto hull = ConvexHull(points);
  ASSERT_EQ(hull.size(), 4u);  // points on the edges are no corners
  const PlanePoint expected[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(hull[i].x, expected[i].x);
    EXPECT_EQ(hull[i].y, expected[i].y);
  }
  EXPECT_EQ(ConvexHull({{0, 0}, {1, 1}, {2, 2}}).size(), 2u);  // all on one line
  EXPECT_EQ(ConvexHull({{3, 4}}).size(), 1u);
}

TEST(PlaneRegions, EllipseHoldsNinetyFivePercentOfANormalPopulation) {
  std::mt19937 random(4);
  std::normal_distribution<double> normal;
  auto draw = [&] {
    const double u = normal(random), v = normal(random);
    return PlanePoint{3 + 2 * u, -1 + 0.6 * u + 0.5 * v};  // correlated, unequal spread
  };
  std::vector<PlanePoint> sample;
  for (int i = 0; i < 20000; ++i) sample.push_back(draw());
  const auto ellipse = ConcentrationEllipse(sample, 720);
  ASSERT_EQ(ellipse.size(), 720u);
  // Inside by the crossing rule, for fresh points of the same population.
  auto inside = [&](const PlanePoint& p) {
    bool in = false;
    for (std::size_t i = 0, j = ellipse.size() - 1; i < ellipse.size(); j = i++)
      if ((ellipse[i].y > p.y) != (ellipse[j].y > p.y) &&
          p.x <
              (ellipse[j].x - ellipse[i].x) * (p.y - ellipse[i].y) / (ellipse[j].y - ellipse[i].y) +
                  ellipse[i].x)
        in = !in;
    return in;
  };
  int held = 0;
  const int fresh = 20000;
  for (int i = 0; i < fresh; ++i) held += inside(draw());
  EXPECT_NEAR(double(held) / fresh, 0.95, 0.006);
}

TEST(PlaneRegions, NoEllipseWithoutSpread) {
  EXPECT_TRUE(ConcentrationEllipse({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(ConcentrationEllipse({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
  EXPECT_TRUE(ConcentrationEllipse({{1, 0}, {1, 1}, {1, 2}}).empty());
}

}  // namespace
}  // namespace tellix
