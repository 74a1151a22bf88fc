/*
 * Checks the analysis against values worked out by hand and the evaluation against the chain it
 * came from. Analyse runs ComputeEllipticFourier on a list of codes and hands back the table, with
 * the geometry on request, and the tests then compare rows, centre terms and points. Coefficients
 * that involve rounding are held to kTolerance, while whole and half values of the rectangle are
 * compared exactly.
 */
#include "formats/elliptic_fourier.h"

#include <gtest/gtest.h>

#include <cmath>

#include "formats/fourier_constants.h"
#include "formats/test_chains.h"

namespace tellix {
namespace {

using test_chains::kBlob;
using test_chains::kRectangle;

constexpr double kTolerance = 1e-12;

// Uses EXPECT_TRUE because gtest's fatal ASSERT forms need a function that returns void.
HarmonicTable Analyse(const std::vector<std::int16_t>& codes, int harmonics,
                      ChainGeometry* geometryOut = nullptr) {
  HarmonicTable table(harmonics);
  ChainGeometry geometry;
  EXPECT_TRUE(ComputeEllipticFourier(codes, table, geometry));
  if (geometryOut) *geometryOut = geometry;
  return table;
}

void ExpectRow(const HarmonicRow& row, double a, double b, double c, double d) {
  EXPECT_NEAR(row.a, a, kTolerance);
  EXPECT_NEAR(row.b, b, kTolerance);
  EXPECT_NEAR(row.c, c, kTolerance);
  EXPECT_NEAR(row.d, d, kTolerance);
}

TEST(ComputeEllipticFourier, Rectangle) {
  ChainGeometry geometry;
  const HarmonicTable table = Analyse(kRectangle, 3, &geometry);
  const double pi2 = M_PI * M_PI, r2 = std::sqrt(2.0);
  EXPECT_EQ(geometry.perimeter, 8);
  // Exact, since even codes have length 1. Three steps right, one up, three left and one down give
  // sx = 1 + 3 + 5 + 6 + 5 + 3 + 1 + 0 = 24, and 24 / (2 * 8) = 1.5.
  EXPECT_EQ(table.A0(), 1.5);
  EXPECT_EQ(table.C0(), 0.5);
  ExpectRow(table[1], -4 * (2 + r2) / pi2, 4 * r2 / pi2, -4 * (2 - r2) / pi2, -4 * r2 / pi2);
  // Half the perimeter further on, the outline is at the point mirrored through the centre, so the
  // even harmonics cancel.
  ExpectRow(table[2], 0, 0, 0, 0);
  ExpectRow(table[3], -4 * (2 - r2) / (9 * pi2), 4 * r2 / (9 * pi2), -4 * (2 + r2) / (9 * pi2),
            -4 * r2 / (9 * pi2));
  EXPECT_EQ(geometry.minX, 0);
  EXPECT_EQ(geometry.maxX, 3);
  EXPECT_EQ(geometry.minY, 0);
  EXPECT_EQ(geometry.maxY, 1);
  ASSERT_EQ(geometry.points.size(), 8u);
  EXPECT_EQ(geometry.points[2].x, 3);
  EXPECT_EQ(geometry.points[2].t, 3);
  EXPECT_EQ(geometry.points[7].x, 0);
  EXPECT_EQ(geometry.points[7].y, 0);
}

TEST(ComputeEllipticFourier, DoubleSizeDoublesEveryCoefficient) {
  const HarmonicTable once = Analyse(kRectangle, 5);
  const HarmonicTable twice = Analyse(test_chains::Scaled(kRectangle, 2), 5);
  EXPECT_EQ(twice.A0(), 3);
  EXPECT_EQ(twice.C0(), 1);
  // Arc length and perimeter double together, so the phase angles stay the same and only the size
  // of the coefficients changes.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    ExpectRow(twice[n], 2 * once[n].a, 2 * once[n].b, 2 * once[n].c, 2 * once[n].d);
  }
}

TEST(ComputeEllipticFourier, OddCodesStepTheDiagonal) {
  ChainGeometry geometry;
  // The walk visits (1, 1), (0, 2), (-1, 1) and (0, 0), a diamond centred on (0, 1).
  const HarmonicTable table = Analyse({1, 3, 5, 7}, 2, &geometry);
  EXPECT_EQ(geometry.perimeter, 4 * std::sqrt(2.0));
  EXPECT_NEAR(table.A0(), 0, kTolerance);
  EXPECT_NEAR(table.C0(), 1, kTolerance);
}

TEST(ComputeEllipticFourier, RefusesAChainWithoutSteps) {
  HarmonicTable table(3);
  ChainGeometry geometry;
  EXPECT_FALSE(ComputeEllipticFourier({}, table, geometry));
  // A refused call leaves the table as it was constructed.
  EXPECT_EQ(table, HarmonicTable(3));
}

// The reconstruction converges on the chain's points as harmonics are added.
TEST(EvaluateEllipticFourier, ApproachesTheChainAsHarmonicsGrow) {
  // Infinity lets the first, coarsest table pass with any finite error; later ones must beat the
  // one before.
  double previousError = INFINITY;
  for (int harmonics : {4, 16, 64, 256}) {
    ChainGeometry geometry;
    const HarmonicTable table = Analyse(kBlob, harmonics, &geometry);
    double error = 0;
    for (const auto& p : geometry.points) {
      // Arc length maps linearly to phase, so the last point, at t = perimeter, is evaluated at
      // one full turn.
      const OutlinePoint q =
          EvaluateEllipticFourier(table, kFullTurn * p.t / geometry.perimeter, true);
      error = std::max(error, std::hypot(q.x - p.x, q.y - p.y));
    }
    SCOPED_TRACE(harmonics);
    EXPECT_LT(error, previousError);
    previousError = error;
  }
  EXPECT_LT(previousError, 0.05);
}

TEST(EvaluateEllipticFourier, CentreIsAddedOnRequest) {
  const HarmonicTable table = Analyse(kRectangle, 3);
  const OutlinePoint bare = EvaluateEllipticFourier(table, 0.3, false);
  const OutlinePoint centred = EvaluateEllipticFourier(table, 0.3, true);
  // Exact equality holds because the centre is added last, to the same sums that the bare point
  // returns.
  EXPECT_EQ(centred.x, bare.x + 1.5);
  EXPECT_EQ(centred.y, bare.y + 0.5);
}

}  // namespace
}  // namespace tellix
