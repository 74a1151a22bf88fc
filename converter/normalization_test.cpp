/*
 * Checks the normalisations against hand-worked values, against each other under changes of the
 * input, and on inputs with no size. Most tests analyse a small chain into a table, normalise it
 * and compare rows, within a tolerance where rounding differs and bit for bit where a table must
 * be unchanged or the arithmetic is the same. The ConvertObject test goes through the whole
 * conversion, including the text shown for a refusal.
 */
#include "converter/normalization.h"
#include "converter/object_normalization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "formats/elliptic_fourier.h"
#include "formats/fourier_constants.h"
#include "formats/harmonic_rotation.h"
#include "formats/test_chains.h"

namespace tellix {
namespace {

using test_chains::kBlob;
using test_chains::kRectangle;

// Uses EXPECT because ASSERT returns without a value and so does not compile in a function that
// returns a table.
HarmonicTable Analyse(const std::vector<std::int16_t>& codes, int harmonics) {
  HarmonicTable table(harmonics);
  ChainGeometry geometry;
  EXPECT_TRUE(ComputeEllipticFourier(codes, table, geometry));
  return table;
}

HarmonicTable FirstHarmonicNormalised(const std::vector<std::int16_t>& codes, int harmonics) {
  HarmonicTable table = Analyse(codes, harmonics);
  EXPECT_EQ(NormalizeByFirstHarmonic(table), NormalizeStatus::Done);
  return table;
}

// Largest absolute difference over rows 1 ... N. The centre is left out because it is not
// normalised, and moved or scaled chains have different ones.
double MaxDifference(const HarmonicTable& x, const HarmonicTable& y) {
  double most = 0;
  for (int n = 1; n <= x.harmonics(); ++n) {
    most = std::max({most, std::fabs(x[n].a - y[n].a), std::fabs(x[n].b - y[n].b),
                     std::fabs(x[n].c - y[n].c), std::fabs(x[n].d - y[n].d)});
  }
  return most;
}

// Includes row 0, so it also shows that the centre was left alone. Comparing bytes tells 0.0 from
// -0.0, which == would not.
bool SameBits(const HarmonicTable& x, const HarmonicTable& y) {
  for (int n = 0; n <= x.harmonics(); ++n)
    if (std::memcmp(&x[n], &y[n], sizeof(HarmonicRow)) != 0) return false;
  return true;
}

TEST(NormalizeByFirstHarmonic, Rectangle) {
  const HarmonicTable table = FirstHarmonicNormalised(kRectangle, 3);
  const double r2 = std::sqrt(2.0);
  // The rectangle maps onto itself under a half turn about its centre, so harmonic 2 vanishes. d1
  // is the ratio of the ellipse's axes, tan(22.5°) = sqrt(2) - 1, and harmonic 3 carries the
  // factor 1/9 = 1/n².
  const double expected[3][4] = {{1, 0, 0, r2 - 1}, {0, 0, 0, 0}, {(r2 - 1) / 9, 0, 0, 1.0 / 9}};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(table[n].a, expected[n - 1][0], 1e-12);
    EXPECT_NEAR(table[n].b, expected[n - 1][1], 1e-12);
    EXPECT_NEAR(table[n].c, expected[n - 1][2], 1e-12);
    EXPECT_NEAR(table[n].d, expected[n - 1][3], 1e-12);
  }
  EXPECT_EQ(table.A0(), 1.5);  // the centre is never changed
  EXPECT_EQ(table.C0(), 0.5);
}

// Normalised coefficients do not depend on where the trace started, how the
// object lay or how large it was, up to the half turn the method leaves open.
TEST(NormalizeByFirstHarmonic, IsInvariantUnderStartRotationAndScale) {
  const HarmonicTable reference = FirstHarmonicNormalised(kBlob, 20);
  EXPECT_GT(reference[1].d, 0);  // counter-clockwise
  EXPECT_LE(std::fabs(reference[1].d), 1);
  const struct {
    const char* name;
    std::vector<std::int16_t> codes;
  } variants[] = {
      {"start 1 later", test_chains::Shifted(kBlob, 1)},
      {"start 37 later", test_chains::Shifted(kBlob, 37)},
      {"quarter turn", test_chains::QuarterTurned(kBlob)},
      {"half turn", test_chains::QuarterTurned(test_chains::QuarterTurned(kBlob))},
      {"three times as large", test_chains::Scaled(kBlob, 3)},
      {"all at once",
       test_chains::Scaled(test_chains::QuarterTurned(test_chains::Shifted(kBlob, 50)), 2)},
  };
  for (const auto& variant : variants) {
    SCOPED_TRACE(variant.name);
    const HarmonicTable table = FirstHarmonicNormalised(variant.codes, 20);
    HarmonicTable turned = table;
    TurnHalfRound(turned);
    // The method may settle on either end of the major axis. The two answers differ by
    // TurnHalfRound, so the nearer of the table and its turned copy is compared.
    EXPECT_LT(std::min(MaxDifference(table, reference), MaxDifference(turned, reference)), 1e-9);
  }
}

// For {2, 0, 0, 2} numerator and denominator are both 0, so theta is 0 and E is 2: each
// coefficient is halved, and a2 goes from 0.5 to 0.25.
TEST(NormalizeByFirstHarmonic, CircularFirstHarmonicStartsAtPhaseZero) {
  HarmonicTable table(2);
  table[1] = {2, 0, 0, 2};  // a circle of radius 2
  table[2] = {0.5, 0.25, 0, 0};
  ASSERT_EQ(NormalizeByFirstHarmonic(table), NormalizeStatus::Done);
  EXPECT_DOUBLE_EQ(table[1].a, 1);
  EXPECT_DOUBLE_EQ(table[1].d, 1);
  EXPECT_DOUBLE_EQ(table[2].a, 0.25);
  EXPECT_TRUE(std::isfinite(table[2].b));
}

// Row 1 is left at zero while harmonic 2 has size, which shows that the first harmonic alone
// decides the refusal.
TEST(NormalizeByFirstHarmonic, ZeroFirstHarmonicIsRefused) {
  HarmonicTable table(2);
  table[2] = {1, 0, 0, 1};
  const HarmonicTable before = table;
  EXPECT_EQ(NormalizeByFirstHarmonic(table), NormalizeStatus::ZeroSize);
  EXPECT_TRUE(SameBits(table, before));
}

// Traced twice, a square's first harmonic is zero but for rounding; a thin
// needle's is long. Only the first is refused, with the zero-size message.
TEST(ConvertObject, FirstHarmonicOfRoundingResidueIsZero) {
  // The shape repeats after half the perimeter, so its odd harmonics cancel, leaving rounding
  // errors in row 1.
  const std::vector<std::int16_t> twice = {0, 2, 4, 6, 0, 2, 4, 6};
  HarmonicTable table(20);
  ChainGeometry geometry;
  ASSERT_TRUE(ComputeEllipticFourier(twice, table, geometry));
  // Makes sure the residue is not exactly zero; otherwise the checks below would not exercise the
  // relative limit.
  ASSERT_GT(std::fabs(table[1].a) + std::fabs(table[1].b) + std::fabs(table[1].c) +
                std::fabs(table[1].d),
            0);  // the residue that used to pass the zero test
  EXPECT_TRUE(FirstHarmonicIsNegligible(table[1], geometry.perimeter));
  EXPECT_EQ(ConvertObject(twice, NormMethod::FirstHarmonic, false, table),
            NormalizeStatus::ZeroSize);
  EXPECT_EQ(NormalizeFailureText(NormalizeStatus::ZeroSize, NormMethod::FirstHarmonic, "sq"),
            "Cannot normalize sq: its first harmonic is zero!");
  // The longest radius is measured on the chain points, so a vanished first harmonic does not
  // matter to it. ConvertObject analyses the chain afresh, so the table can be reused after the
  // refusal.
  EXPECT_EQ(ConvertObject(twice, NormMethod::LongestRadius, false, table),
            NormalizeStatus::Done);

  // 200 steps out and 200 straight back enclose no area: the minor axis is zero but the major one
  // is long, and the limit looks at the major one.
  std::vector<std::int16_t> needle(200, 0);
  needle.insert(needle.end(), 200, 4);
  for (const auto& codes : {needle, kRectangle, kBlob})
    EXPECT_EQ(ConvertObject(codes, NormMethod::FirstHarmonic, false, table),
              NormalizeStatus::Done);
}

// All four corners lie at squared distance 2.5 from the centre, so the result depends on the tie
// rule. The fraction can be compared exactly because 3 and 8 are sums of whole steps.
TEST(FindLongestRadius, TakesTheFirstOfTheFarthestCorners) {
  const LongestRadius radius = FindLongestRadius(kRectangle, 1.5, 0.5);
  EXPECT_EQ(radius.fraction, 3.0 / 8);
  EXPECT_EQ(radius.xm, 3);
  EXPECT_EQ(radius.ym, 0);
}

TEST(NormalizeByLongestRadius, Rectangle) {
  HarmonicTable table = Analyse(kRectangle, 5);
  // Starts as a copy so that row 0 matches as well, since SameBits compares it.
  HarmonicTable expected = table;
  // The farthest point (3, 0) less the centre (1.5, 0.5) is (1.5, -0.5), whose length is
  // sqrt(2.5).
  RotateHarmonics(table, kFullTurn * 3 / 8, std::atan2(-0.5, 1.5), std::sqrt(2.5), expected);
  ASSERT_EQ(NormalizeByLongestRadius(table, FindLongestRadius(kRectangle, 1.5, 0.5)),
            NormalizeStatus::Done);
  EXPECT_TRUE(SameBits(table, expected));
}

// With the centre moved to (3, 0), the same point as the radius given, the distance is 0 and the
// table must come back untouched.
TEST(NormalizeByLongestRadius, ZeroRadiusIsRefused) {
  HarmonicTable table = Analyse(kRectangle, 2);
  table[0] = {3, 0, 0, 0};  // the centre sits on the longest radius' point
  const HarmonicTable centred = table;
  EXPECT_EQ(NormalizeByLongestRadius(table, {0.5, 3, 0}), NormalizeStatus::ZeroSize);
  EXPECT_TRUE(SameBits(table, centred));
}

// A change of sign loses no digits, so two half turns can be held to identical bits, where a
// rotation by pi would leave rounding errors.
TEST(TurnHalfRound, NegatesEvenHarmonicsAndTwiceRestoresEveryBit) {
  HarmonicTable table = FirstHarmonicNormalised(kBlob, 7);
  const HarmonicTable before = table;
  TurnHalfRound(table);
  EXPECT_EQ(table[1], before[1]);
  EXPECT_EQ(table[2].a, -before[2].a);
  EXPECT_EQ(table[7], before[7]);
  TurnHalfRound(table);
  EXPECT_TRUE(SameBits(table, before));
}

// After a turn the new starting point lies on +x at unit distance.
TEST(TurnStartingPoint, PutsTheNewStartOnTheUnitPoint) {
  // Covers both directions, the smallest step and the largest one, 179, that TurnSteps allows.
  for (int degrees : {1, -1, 25, -179, 179}) {
    SCOPED_TRACE(degrees);
    HarmonicTable table = Analyse(kBlob, 20);
    ASSERT_EQ(NormalizeByLongestRadius(table, FindLongestRadius(kBlob, table.A0(), table.C0())),
              NormalizeStatus::Done);
    ASSERT_EQ(TurnStartingPoint(table, degrees), NormalizeStatus::Done);
    // Phase 0 is the starting point, and leaving out the centre terms measures it from the centre.
    const OutlinePoint start = EvaluateEllipticFourier(table, 0, false);
    EXPECT_NEAR(start.x, 1, 1e-12);
    EXPECT_NEAR(start.y, 0, 1e-12);
  }
}

}  // namespace
}  // namespace tellix
