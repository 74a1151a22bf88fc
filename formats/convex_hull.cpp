/*
 * Sorts the points and sweeps them twice, dropping corners that do not turn left, points in line
 * included.
 */
#include "formats/convex_hull.h"

#include <algorithm>

namespace tellix {
namespace {

// Positive for a left turn at a, 0 for three points in line.
double Cross(const OutlinePoint& o, const OutlinePoint& a, const OutlinePoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

std::vector<OutlinePoint> ConvexHull(std::vector<OutlinePoint> points) {
  // Andrew's monotone chain: the lower hull left to right, then the upper
  // hull right to left.
  std::sort(points.begin(), points.end(), [](const OutlinePoint& a, const OutlinePoint& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  if (points.size() < 3) return points;
  std::vector<OutlinePoint> hull(2 * points.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The bound lower guards the finished lower hull, whose last point also starts this sweep.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The last entry is the first point again.
  hull.resize(k - 1);
  return hull;
}

}  // namespace tellix
