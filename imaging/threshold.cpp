/*
 * Turns a region of an image into shares per grey level and picks the level that best splits them.
 * Pixels are counted as integers and divided once at the end; the threshold search then works from
 * the shares alone, which should sum to 1, in one pass over running sums.
 */
#include "imaging/threshold.h"

#include <algorithm>
#include <array>

namespace tellix {

std::uint64_t CountHistogram(const GrayImage& image, const PixelRect& rect,
                             std::span<double> histogram) {
  std::array<std::uint64_t, kGreyLevels> counts{};
  // A rectangle whose ends come before its starts holds no pixel.
  const int x0 = static_cast<int>(std::clamp<std::int64_t>(rect.x0, 0, image.width()));
  // Clamping from x0 instead of 0 keeps the width from going negative, which would wrap in the
  // unsigned product below.
  const int x1 = static_cast<int>(std::clamp<std::int64_t>(rect.x1, x0, image.width()));
  const int y0 = static_cast<int>(std::clamp<std::int64_t>(rect.y0, 0, image.height()));
  const int y1 = static_cast<int>(std::clamp<std::int64_t>(rect.y1, y0, image.height()));
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* row = image.row(y);
    for (int x = x0; x < x1; ++x) ++counts[row[x]];
  }
  const std::uint64_t counted =
      static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
  for (int g = 0; g < kGreyLevels; ++g)
    histogram[g] = counted == 0 ? 0 : static_cast<double>(counts[g]) / static_cast<double>(counted);
  return counted;
}

std::int32_t DiscriminantThreshold(std::span<const double> p) {
  double meanTotal = 0;
  for (int g = 0; g < kGreyLevels; ++g) meanTotal += g * p[g];
  double omega = 0;
  double mean = 0;
  double best = 0;
  std::int32_t threshold = 0;
  for (int k = 0; k < kGreyLevels; ++k) {
    omega += p[k];
    mean += k * p[k];
    double variance = 0;
    // Skips splits with an empty class, which would divide by zero.
    if (omega > 0 && omega < 1) {
      // With shares 0.25 at 40 and 0.75 at 180, k = 40 gives d = 145 * 0.25 - 10 = 26.25 and a
      // variance of 3675.
      const double d = meanTotal * omega - mean;
      variance = d * d / (omega * (1 - omega));
    }
    if (variance > best) {
      best = variance;
      threshold = k;
    }
  }
  return threshold;
}

}  // namespace tellix
