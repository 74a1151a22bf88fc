#include "formats/harmonic_ellipse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "formats/elliptic_fourier.h"

namespace tellix {
namespace {

HarmonicRow FirstHarmonic(const std::vector<std::int16_t>& codes) {
  HarmonicTable table(1);
  ChainGeometry geometry;
  EXPECT_TRUE(ComputeEllipticFourier(codes, table, geometry));
  return table[1];
}

std::vector<std::int16_t> Runs(std::initializer_list<std::pair<std::int16_t, int>> runs) {
  std::vector<std::int16_t> codes;
  for (const auto& [code, count] : runs) codes.insert(codes.end(), count, code);
  return codes;
}

TEST(HarmonicEllipseAxes, AreTheSemiAxesWhateverTheTurnAndStart) {
  for (double turn : {0.0, 0.3, 1.2, 2.9}) {
    for (double start : {0.0, 0.7, 2.0}) {
      // An ellipse of semi-axes 3 and 1, turned by `turn`, started at `start`.
      const double c = std::cos(turn), s = std::sin(turn), cs = std::cos(start),
                   ss = std::sin(start);
      const double a = 3 * c * cs - s * ss, b = -3 * c * ss - s * cs;
      const double cc = 3 * s * cs + c * ss, d = -3 * s * ss + c * cs;
      const EllipseAxes axes = HarmonicEllipseAxes({a, b, cc, d});
      EXPECT_NEAR(axes.semiMajor, 3, 1e-12);
      EXPECT_NEAR(axes.semiMinor, 1, 1e-12);
      EXPECT_NEAR(HarmonicAxisRatio({a, b, cc, d}), 1.0 / 3, 1e-12);
    }
  }
  EXPECT_EQ(HarmonicAxisRatio({0, 0, 0, 0}), 0);
  EXPECT_EQ(HarmonicAxisRatio({2, 0, 0, -2}), 1);  // a circle run clockwise
}

TEST(HarmonicAxisRatio, CircleIsAmbiguousAndLeafIsNot) {
  // A regular octagon, as near a circle as a chain gets at this size, and a
  // leaf-like outline four times as long as it is wide.
  const auto octagon = Runs({{0, 10}, {1, 7}, {2, 10}, {3, 7}, {4, 10}, {5, 7}, {6, 10}, {7, 7}});
  const auto leaf = Runs({{0, 30}, {1, 5}, {0, 20}, {3, 5}, {4, 30}, {5, 5}, {4, 20}, {7, 5}});
  EXPECT_GT(HarmonicAxisRatio(FirstHarmonic(octagon)), 0.99);
  EXPECT_GT(HarmonicAxisRatio(FirstHarmonic(octagon)), kDefaultAmbiguousRatio);
  EXPECT_LT(HarmonicAxisRatio(FirstHarmonic(leaf)), 0.5);
}

}  // namespace
}  // namespace tellix
