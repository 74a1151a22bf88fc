// The analysis evaluates its cosines and sines in a faster way than the
// formula that defines the coefficients; here every coefficient it gives is
// held against that formula, written out step by step with the C library's
// cos and sin: on the worked outlines, on the bundled sample and on random
// outlines of every size up to 99 harmonics.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "formats/chain_record.h"
#include "formats/elliptic_fourier.h"
#include "formats/fourier_constants.h"
#include "formats/test_chains.h"

namespace tellix {
namespace {

constexpr double kAgreement = 1e-12;
// A harmonic that is zero but for rounding (the rectangle's even ones) has
// no digits to agree on. It is held to the rounding of the formula itself
// instead: K terms of up to 1 each summed in doubles, times the factor f_n.
constexpr double kSumRounding = std::numeric_limits<double>::epsilon();

// Harmonic n of the chain by the defining formula.
HarmonicRow DirectHarmonic(const ChainGeometry& g, int n) {
  const double T = g.perimeter;
  const double m = (2.0 * n) * kPi / T;
  double previousCos = 1, previousSin = 0;
  double sumXCos = 0, sumXSin = 0, sumYCos = 0, sumYSin = 0;
  for (std::size_t i = 0; i < g.steps.size(); ++i) {
    const double angle = m * g.points[i].t;
    const double cosine = std::cos(angle), sine = std::sin(angle);
    const double dCos = cosine - previousCos, dSin = sine - previousSin;
    const double xRate = g.steps[i].dx / g.steps[i].dt, yRate = g.steps[i].dy / g.steps[i].dt;
    sumXCos += xRate * dCos;
    sumXSin += xRate * dSin;
    sumYCos += yRate * dCos;
    sumYSin += yRate * dSin;
    previousCos = cosine;
    previousSin = sine;
  }
  const double f = T / ((2.0 * n * n) * kPi * kPi);
  return {f * sumXCos, f * sumXSin, f * sumYCos, f * sumYSin};
}

double Amplitude(const HarmonicRow& row) {
  return std::sqrt(row.a * row.a + row.b * row.b + row.c * row.c + row.d * row.d);
}

// The largest difference of a coefficient from the formula, relative to its
// harmonic's amplitude, over all harmonics of the chain.
double LargestDifference(const std::vector<std::int16_t>& codes, int harmonics) {
  HarmonicTable table(harmonics);
  ChainGeometry geometry;
  EXPECT_TRUE(ComputeEllipticFourier(codes, table, geometry));
  double largest = 0;
  for (int n = 1; n <= harmonics; ++n) {
    const HarmonicRow direct = DirectHarmonic(geometry, n), row = table[n];
    const double f = geometry.perimeter / ((2.0 * n * n) * kPi * kPi);
    const double rounding = f * codes.size() * kSumRounding / kAgreement;
    const double scale = std::max(Amplitude(direct), rounding);
    for (double difference :
         {row.a - direct.a, row.b - direct.b, row.c - direct.c, row.d - direct.d})
      largest = std::max(largest, std::abs(difference) / scale);
  }
  return largest;
}

// A closed outline through `corners` random points around the origin, each
// at its own radius, stepped from grid point to grid point.
std::vector<std::int16_t> RandomOutline(std::mt19937_64& random) {
  static const std::int16_t kCodes[3][3] = {{5, 4, 3}, {6, -1, 2}, {7, 0, 1}};
  std::uniform_int_distribution<int> cornerCount(3, 24);
  std::uniform_real_distribution<double> unit(0, 1);
  const int corners = cornerCount(random);
  const double size = 2 + 150 * std::pow(unit(random), 3);
  std::vector<std::pair<int, int>> points;
  for (int k = 0; k < corners; ++k) {
    const double angle = kFullTurn * (k + 0.8 * unit(random)) / corners;
    const double radius = size * (0.4 + 0.6 * unit(random));
    points.emplace_back(static_cast<int>(std::lround(radius * std::cos(angle))),
                        static_cast<int>(std::lround(radius * std::sin(angle))));
  }
  std::vector<std::int16_t> codes;
  auto [x, y] = points.front();
  for (std::size_t i = 1; i <= points.size(); ++i) {
    const auto [tx, ty] = points[i % points.size()];
    while (x != tx || y != ty) {
      const int dx = (tx > x) - (tx < x), dy = (ty > y) - (ty < y);
      codes.push_back(kCodes[dx + 1][dy + 1]);
      x += dx;
      y += dy;
    }
  }
  return codes;
}

TEST(EllipticFourierAgreement, WorkedOutlines) {
  using namespace test_chains;
  const std::vector<std::int16_t> outlines[] = {kRectangle,         Scaled(kRectangle, 2),
                                                {1, 3, 5, 7},       kBlob,
                                                Shifted(kBlob, 17), QuarterTurned(kBlob)};
  for (const auto& codes : outlines) {
    SCOPED_TRACE(codes.size());
    EXPECT_LT(LargestDifference(codes, 99), kAgreement);
  }
}

TEST(EllipticFourierAgreement, Sample) {
  const std::filesystem::path sample =
      std::filesystem::path(std::getenv("TELLIX_SOURCE_DIR")) / "samples" / "leaves.chc";
  std::ifstream file(sample, std::ios::binary);
  ASSERT_TRUE(file);
  TextReader reader(file);
  ChainRecord record;
  int records = 0;
  while (ReadChainRecord(reader, record, kMaxChainCodes) == ChainReadResult::RecordRead) {
    SCOPED_TRACE(record.name);
    EXPECT_LT(LargestDifference(record.codes, 99), kAgreement);
    ++records;
  }
  EXPECT_GT(records, 0);
}

TEST(EllipticFourierAgreement, RandomOutlines) {
  std::mt19937_64 random(18);
  std::uniform_int_distribution<int> harmonics(1, 99);
  double largest = 0;
  for (int outline = 0; outline < 10000; ++outline) {
    const auto codes = RandomOutline(random);
    largest = std::max(largest, LargestDifference(codes, harmonics(random)));
  }
  EXPECT_LT(largest, kAgreement);
}

}  // namespace
}  // namespace tellix
