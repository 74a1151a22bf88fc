// The bootstrap band of a mean outline on synthetic samples of a known
// population: it holds the population's mean outline about as often as it
// promises, and narrows as the sample grows.
#include "analysis/bootstrap_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tellix {
namespace {

// The population's mean: an ellipse with a third-harmonic bump.
std::vector<double> TrueMean() {
  std::vector<double> mean(12, 0.0);
  mean[0] = 1, mean[3] = 0.6, mean[8] = 0.08;
  return mean;
}

std::vector<std::vector<double>> Sample(int n, std::mt19937& random) {
  std::normal_distribution<double> noise(0, 0.03);
  std::vector<std::vector<double>> objects;
  for (int i = 0; i < n; ++i) {
    std::vector<double> o = TrueMean();
    for (std::size_t k = 3; k < o.size(); ++k) o[k] += noise(random);
    objects.push_back(o);
  }
  return objects;
}

// The share of points where the population's mean outline lies between the
// band's edges, and the band's mean width.
std::pair<double, double> CoverageAndWidth(const ShapeBand& band) {
  const std::vector<OutlinePoint> truth = ReconstructOutline(TrueMean());
  int covered = 0;
  double width = 0;
  for (std::size_t t = 0; t < truth.size(); ++t) {
    const double ex = band.outer[t].x - band.inner[t].x, ey = band.outer[t].y - band.inner[t].y;
    const double length2 = ex * ex + ey * ey;
    const double s =
        ((truth[t].x - band.inner[t].x) * ex + (truth[t].y - band.inner[t].y) * ey) / length2;
    covered += s >= 0 && s <= 1;
    width += std::sqrt(length2) / double(truth.size());
  }
  return {double(covered) / double(truth.size()), width};
}

TEST(BootstrapBand, HoldsTheTrueMeanAndNarrowsWithTheSampleSize) {
  std::mt19937 random(6);
  double coverage25 = 0, width25 = 0, width100 = 0;
  constexpr int kSamples = 30;
  for (int s = 0; s < kSamples; ++s) {
    const auto [c25, w25] = CoverageAndWidth(BootstrapBand(Sample(25, random), 200, s + 1));
    const auto [c100, w100] = CoverageAndWidth(BootstrapBand(Sample(100, random), 200, s + 1));
    coverage25 += c25 / kSamples;
    width25 += w25 / kSamples;
    width100 += w100 / kSamples;
  }
  // A pointwise 95 % band; the bootstrap's percentile band runs a little
  // short in small samples (0.92 over 200 samples of 25, 0.885 over these).
  EXPECT_GT(coverage25, 0.85);
  // Its width falls as one over the square root of the sample size.
  EXPECT_NEAR(width100 / width25, 0.5, 0.08);
}

TEST(BootstrapBand, TheMeanIsTheSpecimensMeanAndABandRepeatsForItsSeed) {
  std::mt19937 random(2);
  const auto objects = Sample(10, random);
  std::vector<double> mean(12, 0.0);
  for (const auto& o : objects)
    for (std::size_t k = 0; k < 12; ++k) mean[k] += o[k] / 10;
  const ShapeBand band = BootstrapBand(objects, 50, 9);
  const std::vector<OutlinePoint> expected = ReconstructOutline(mean);
  for (std::size_t t = 0; t < expected.size(); ++t) {
    EXPECT_NEAR(band.mean[t].x, expected[t].x, 1e-12);
    EXPECT_NEAR(band.mean[t].y, expected[t].y, 1e-12);
  }
  const ShapeBand again = BootstrapBand(objects, 50, 9);
  const ShapeBand other = BootstrapBand(objects, 50, 10);
  EXPECT_EQ(again.outer[7].x, band.outer[7].x);
  EXPECT_NE(other.outer[7].x, band.outer[7].x);
  // One specimen has no spread: the band is the outline itself.
  const ShapeBand one = BootstrapBand({objects[0]}, 20, 1);
  EXPECT_EQ(one.inner[3].x, one.mean[3].x);
  EXPECT_EQ(one.outer[3].y, one.mean[3].y);
}

}  // namespace
}  // namespace tellix
