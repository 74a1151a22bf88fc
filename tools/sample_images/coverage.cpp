/*
 * Rasterises a polygon by scanlines: Cover clips its bounding box to the image, collects where the
 * sample rows cross each edge, and hands the spans between paired crossings to AddSpan, which adds
 * their exact widths to the pixels.
 */
#include "tools/sample_images/coverage.h"

#include <algorithm>
#include <cmath>

namespace tellix::samples {
namespace {

constexpr int kRowSamples = 4;

// Adds `weight` times the part of each pixel of `row` that lies in [a, b).
void AddSpan(float* row, int left, int width, double a, double b, double weight) {
  // With weight 0.25, the span 2.25 to 4.5 adds 0.1875 to pixel 2, 0.25 to pixel 3 and 0.125 to
  // pixel 4.
  a = std::max(a, static_cast<double>(left));
  b = std::min(b, static_cast<double>(left + width));
  if (a >= b) return;
  const int first = static_cast<int>(std::floor(a)), last = static_cast<int>(std::floor(b));
  if (first == last) {
    row[first - left] += static_cast<float>(weight * (b - a));
    return;
  }
  row[first - left] += static_cast<float>(weight * (first + 1 - a));
  for (int x = first + 1; x < last; ++x) row[x - left] += static_cast<float>(weight);
  // A span ending at the right border has last one past the row.
  if (last < left + width) row[last - left] += static_cast<float>(weight * (b - last));
}

}  // namespace

Coverage Cover(const Polygon& polygon, int width, int height) {
  const Box box = Bounds(polygon);
  Coverage c;
  c.left = std::clamp(static_cast<int>(std::floor(box.left)), 0, width);
  c.top = std::clamp(static_cast<int>(std::floor(box.top)), 0, height);
  c.width = std::clamp(static_cast<int>(std::floor(box.right)) + 1, 0, width) - c.left;
  c.height = std::clamp(static_cast<int>(std::floor(box.bottom)) + 1, 0, height) - c.top;
  c.value.assign(static_cast<std::size_t>(c.width) * c.height, 0.0f);
  if (c.width == 0 || c.height == 0) return c;

  // Where each sample row crosses the outline, collected edge by edge.
  std::vector<std::vector<double>> crossings(static_cast<std::size_t>(c.height) * kRowSamples);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    // A level edge would divide by zero below; its neighbours supply the crossings.
    if (p.y == q.y) continue;
    const double low = std::min(p.y, q.y), high = std::max(p.y, q.y);
    // Sample row s lies at c.top + (s + 0.5) / kRowSamples.
    const int first = std::max(0, static_cast<int>(std::ceil((low - c.top) * kRowSamples - 0.5)));
    // Rows count from low up to but not including high, so a vertex shared by two edges is not
    // counted twice as the outline passes through it.
    const int last = std::min(static_cast<int>(crossings.size()) - 1,
                              static_cast<int>(std::ceil((high - c.top) * kRowSamples - 0.5)) - 1);
    for (int s = first; s <= last; ++s) {
      const double y = c.top + (s + 0.5) / kRowSamples;
      crossings[s].push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
    }
  }
  for (std::size_t s = 0; s < crossings.size(); ++s) {
    auto& xs = crossings[s];
    std::sort(xs.begin(), xs.end());
    float* row = &c.value[(s / kRowSamples) * c.width];
    // Sorted crossings alternate between entering and leaving the polygon.
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
      AddSpan(row, c.left, c.width, xs[k], xs[k + 1], 1.0 / kRowSamples);
  }
  return c;
}

}  // namespace tellix::samples
