#include "formats/harmonic_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "formats/test_chains.h"

namespace tellix {
namespace {

constexpr double kPiExact = 3.14159265358979323846;

std::vector<std::int16_t> Square(int side) {
  std::vector<std::int16_t> codes;
  for (std::int16_t code : {0, 2, 4, 6}) codes.insert(codes.end(), side, code);
  return codes;
}

// A square's x runs as a trapezoid wave of amplitude s/2 with quarter-period
// ramps, whose first harmonic has amplitude 8 sqrt(2) / pi^2 times s/2; y is
// the same wave a quarter later. So the first harmonic is a circle of radius
// r1 = 4 sqrt(2) s / pi^2, holding r1^2 of the square's power s^2 / 3, and
// it misses the corners, s / sqrt(2) from the centre, by the most.
TEST(FitHarmonics, SquareOfKnownSize) {
  const int side = 100;
  const auto fit = FitHarmonics(Square(side), 40);
  ASSERT_TRUE(fit);
  const double r1 = 4 * std::sqrt(2.0) * side / (kPiExact * kPiExact);
  EXPECT_NEAR(fit->totalPower, side * side / 3.0, 1e-9 * side * side);
  EXPECT_NEAR(fit->powerShare[0], 3 * r1 * r1 / (side * side), 1e-12);
  EXPECT_DOUBLE_EQ(fit->powerShareWithoutFirst[0], 0);
  EXPECT_NEAR(fit->maxError[0], side / std::sqrt(2.0) - r1, 1e-9 * side);
  // A square's odd harmonics 3, 5, 7 are zero; its power goes to 4k + 1 and
  // 4k - 1 only, so harmonic 2 adds nothing.
  EXPECT_NEAR(fit->powerShare[1], fit->powerShare[0], 1e-12);
  // More harmonics come ever closer to the corners, the error falling as
  // 1 / n at a corner: under 1.5 % of the side at n = 20.
  EXPECT_LT(fit->maxError[19], 0.015 * side);
  EXPECT_LT(fit->maxError[39], fit->maxError[19]);
  EXPECT_LT(fit->meanError[39], 0.01 * side);
  for (int n = 1; n < 40; ++n) {
    EXPECT_GE(fit->powerShare[n], fit->powerShare[n - 1]);
    EXPECT_LE(fit->powerShare[n], 1 + 1e-12);
  }
}

TEST(FitHarmonics, SharesDoNotDependOnTheHarmonicCount) {
  const auto few = FitHarmonics(test_chains::kBlob, 5), many = FitHarmonics(test_chains::kBlob, 30);
  ASSERT_TRUE(few && many);
  EXPECT_DOUBLE_EQ(few->totalPower, many->totalPower);
  for (int n = 0; n < 5; ++n) {
    EXPECT_DOUBLE_EQ(few->powerShare[n], many->powerShare[n]);
    EXPECT_DOUBLE_EQ(few->maxError[n], many->maxError[n]);
  }
}

TEST(FillPowerShares, EllipseHoldsAllItsPowerInTheFirstHarmonic) {
  HarmonicTable table(10);
  table[1] = {3, 0, 0, 1};
  HarmonicFit fit;
  FillPowerShares(table, HarmonicPower(table[1]), fit);
  EXPECT_EQ(HarmonicsReaching(fit.powerShare, 0.999), 1);
  EXPECT_EQ(HarmonicsReaching(fit.powerShareWithoutFirst, 0.999), 1);
  EXPECT_DOUBLE_EQ(fit.powerShare[0], 1);
}

TEST(HarmonicsReaching, FirstShareAtOrAboveTheTarget) {
  const std::vector<double> shares = {0.5, 0.9, 0.99, 0.995};
  EXPECT_EQ(HarmonicsReaching(shares, 0.99), 3);
  EXPECT_EQ(HarmonicsReaching(shares, 0.1), 1);
  EXPECT_FALSE(HarmonicsReaching(shares, 0.999));
}

TEST(FitHarmonics, EmptyChainHasNoFit) {
  EXPECT_FALSE(FitHarmonics({}, 10));
}

}  // namespace
}  // namespace tellix
