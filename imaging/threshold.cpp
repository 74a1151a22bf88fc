/*
 * Turns a rectangle of a grey image into shares per level, and such shares into the level that
 * best splits them into a dark and a bright class. CountHistogram clips the rectangle before it
 * counts; DiscriminantThreshold needs a single pass with running sums. Neither keeps any state
 * between calls.
 */
#include "imaging/threshold.h"

#include <algorithm>
#include <array>

namespace tellix {

std::uint64_t CountHistogram(const GrayImage& image, const PixelRect& rect,
                             std::span<double> histogram) {
  // Four tables, each counting every fourth pixel: runs of one level (the
  // ground of a photograph) then do not wait on one counter.
  std::array<std::array<std::uint64_t, kGreyLevels>, 4> lanes{};
  // A rectangle whose ends come before its starts holds no pixel.
  const int x0 = static_cast<int>(std::clamp<std::int64_t>(rect.x0, 0, image.width()));
  // The clipped x0 as lower bound keeps the width from going negative: columns 2 to 0 become 2 to
  // 2.
  const int x1 = static_cast<int>(std::clamp<std::int64_t>(rect.x1, x0, image.width()));
  const int y0 = static_cast<int>(std::clamp<std::int64_t>(rect.y0, 0, image.height()));
  const int y1 = static_cast<int>(std::clamp<std::int64_t>(rect.y1, y0, image.height()));
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* row = image.row(y);
    int x = x0;
    for (; x + 4 <= x1; x += 4) {
      ++lanes[0][row[x]];
      ++lanes[1][row[x + 1]];
      ++lanes[2][row[x + 2]];
      ++lanes[3][row[x + 3]];
    }
    for (; x < x1; ++x) ++lanes[0][row[x]];
  }
  std::array<std::uint64_t, kGreyLevels> counts{};
  for (const auto& lane : lanes)
    for (int g = 0; g < kGreyLevels; ++g) counts[g] += lane[g];
  const std::uint64_t counted =
      static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
  for (int g = 0; g < kGreyLevels; ++g)
    histogram[g] = counted == 0 ? 0 : static_cast<double>(counts[g]) / static_cast<double>(counted);
  return counted;
}

// omega is the share of levels 0 to k and mean their unnormalised level sum. With 0.25 at 40 and
// 0.75 at 180, k = 40 gives d = 145 * 0.25 - 10 = 26.25 and a variance of 3675.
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
    // An empty class on either side would make the divisor 0.
    if (omega > 0 && omega < 1) {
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
