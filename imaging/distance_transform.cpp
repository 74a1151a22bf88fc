/*
 * Computes squared distances in two passes of the same one-dimensional step over a grid one pixel
 * larger on each side than the image. The column pass turns 0 and kFar into squared vertical
 * distances; the row pass adds the horizontal part to those results, so it must come second. The
 * ring is then cut off again.
 */
#include "imaging/distance_transform.h"

#include <algorithm>
#include <limits>

namespace tellix {
namespace {

constexpr std::int64_t kFar = std::numeric_limits<std::int64_t>::max() / 4;

// One line of the transform: f holds the squared distances along the other
// axis (kFar for none); d receives min over q of (p - q)^2 + f[q].
void Line(const std::vector<std::int64_t>& f, std::vector<std::int64_t>& d,
          std::vector<int>& v, std::vector<double>& z) {
  const int n = static_cast<int>(f.size());
  // v[0..k] holds the positions of the parabolas on the lower envelope, and v[j] is lowest between
  // z[j] and z[j + 1]. With f = {0, kFar, kFar, 0} the two parabolas meet at 9 / 6 = 1.5, so
  // positions 0 and 1 take the first, 2 and 3 the second, and d is {0, 1, 1, 0}.
  int k = -1;
  for (int q = 0; q < n; ++q) {
    if (f[q] >= kFar) continue;
    double s = 0;
    while (k >= 0) {
      const int p = v[k];
      s = (static_cast<double>(f[q] + std::int64_t{q} * q) - static_cast<double>(f[p] + std::int64_t{p} * p)) /
          (2.0 * (q - p));
      // If the crossing is not to the right of where p begins, p is lowest nowhere and is dropped.
      // z[0] is minus infinity, so the first parabola is never dropped.
      if (s > z[k]) break;
      --k;
    }
    ++k;
    v[k] = q;
    z[k] = k == 0 ? -std::numeric_limits<double>::infinity() : s;
    z[k + 1] = std::numeric_limits<double>::infinity();
  }
  for (int p = 0, j = 0; p < n; ++p) {
    if (k < 0) {
      d[p] = kFar;
      continue;
    }
    while (z[j + 1] < p) ++j;
    const std::int64_t dx = p - v[j];
    d[p] = dx * dx + f[v[j]];
  }
}

}  // namespace

std::vector<std::int64_t> SquaredDistances(const GrayImage& image) {
  const int w = image.width(), h = image.height();
  // The background ring around the image holds the nearest background of
  // an object that reaches the border.
  const int pw = w + 2, ph = h + 2;
  std::vector<std::int64_t> grid(static_cast<std::size_t>(pw) * ph, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (image.at(x, y) != 0) grid[static_cast<std::size_t>(y + 1) * pw + x + 1] = kFar;
  const int longest = std::max(pw, ph);
  std::vector<std::int64_t> f(longest), d(longest);
  std::vector<int> v(longest);
  // One entry more than v, for the closing infinity at z[k + 1].
  std::vector<double> z(longest + 1);
  // Line takes its length from f, so f and d are set to the length of each pass, while v and z
  // stay at the longer one.
  f.resize(ph);
  d.resize(ph);
  for (int x = 0; x < pw; ++x) {
    for (int y = 0; y < ph; ++y) f[y] = grid[static_cast<std::size_t>(y) * pw + x];
    Line(f, d, v, z);
    for (int y = 0; y < ph; ++y) grid[static_cast<std::size_t>(y) * pw + x] = d[y];
  }
  f.resize(pw);
  d.resize(pw);
  for (int y = 0; y < ph; ++y) {
    std::copy_n(grid.begin() + static_cast<std::ptrdiff_t>(y) * pw, pw, f.begin());
    Line(f, d, v, z);
    std::copy_n(d.begin(), pw, grid.begin() + static_cast<std::ptrdiff_t>(y) * pw);
  }
  std::vector<std::int64_t> distances(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      distances[static_cast<std::size_t>(y) * w + x] = grid[static_cast<std::size_t>(y + 1) * pw + x + 1];
  return distances;
}

}  // namespace tellix
