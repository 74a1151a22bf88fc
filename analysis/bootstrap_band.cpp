#include "analysis/bootstrap_band.h"

#include <algorithm>
#include <cmath>

#include "analysis/split_mix.h"

namespace tellix {
namespace {

// The value below which a share `p` of the sorted `values` lie, between
// neighbours as R's quantile(type = 7) takes it.
double Quantile(const std::vector<double>& sorted, double p) {
  const double at = p * double(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (at - double(below)) * (sorted[above] - sorted[below]);
}

// Twice the signed area: positive for a counter-clockwise outline.
double SignedArea(const std::vector<OutlinePoint>& outline) {
  double area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const OutlinePoint& a = outline[i];
    const OutlinePoint& b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

}  // namespace

ShapeBand BootstrapBand(const std::vector<std::vector<double>>& objects, int resamples,
                        std::uint64_t seed, std::uint64_t stream, double coverage, int points) {
  const std::size_t n = objects.size(), m = static_cast<std::size_t>(points);
  // An outline is linear in its coefficients: the outline of a mean is the
  // mean of the outlines, so each specimen's is reconstructed once.
  std::vector<std::vector<OutlinePoint>> outlines;
  for (const auto& coefficients : objects)
    outlines.push_back(ReconstructOutline(coefficients, points));
  ShapeBand band;
  band.mean.assign(m, {0, 0});
  for (const auto& outline : outlines)
    for (std::size_t t = 0; t < m; ++t) {
      band.mean[t].x += outline[t].x / double(n);
      band.mean[t].y += outline[t].y / double(n);
    }
  // The outward unit normal at each point, from its neighbours.
  const double outward = SignedArea(band.mean) >= 0 ? 1 : -1;
  std::vector<OutlinePoint> normal(m);
  for (std::size_t t = 0; t < m; ++t) {
    const OutlinePoint& next = band.mean[(t + 1) % m];
    const OutlinePoint& last = band.mean[(t + m - 1) % m];
    const double dx = next.x - last.x, dy = next.y - last.y, length = std::hypot(dx, dy);
    normal[t] = length > 0 ? OutlinePoint{outward * dy / length, -outward * dx / length}
                           : OutlinePoint{0, 0};
  }
  std::vector<std::vector<double>> offsets(m);
  std::vector<OutlinePoint> resampled(m);
  for (int r = 0; r < resamples; ++r) {
    SplitMix random = SplitMix::ForDraw(seed, stream * std::uint64_t(resamples) + std::uint64_t(r));
    std::fill(resampled.begin(), resampled.end(), OutlinePoint{0, 0});
    for (std::size_t drawn = 0; drawn < n; ++drawn) {
      const auto& outline = outlines[random.Below(n)];
      for (std::size_t t = 0; t < m; ++t) {
        resampled[t].x += outline[t].x / double(n);
        resampled[t].y += outline[t].y / double(n);
      }
    }
    for (std::size_t t = 0; t < m; ++t)
      offsets[t].push_back((resampled[t].x - band.mean[t].x) * normal[t].x +
                           (resampled[t].y - band.mean[t].y) * normal[t].y);
  }
  const double tail = (1 - coverage) / 2;
  for (std::size_t t = 0; t < m; ++t) {
    double low = 0, high = 0;
    if (!offsets[t].empty()) {
      std::sort(offsets[t].begin(), offsets[t].end());
      low = Quantile(offsets[t], tail), high = Quantile(offsets[t], 1 - tail);
    }
    band.inner.push_back({band.mean[t].x + low * normal[t].x, band.mean[t].y + low * normal[t].y});
    band.outer.push_back(
        {band.mean[t].x + high * normal[t].x, band.mean[t].y + high * normal[t].y});
  }
  return band;
}

}  // namespace tellix
