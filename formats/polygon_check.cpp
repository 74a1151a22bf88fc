#include "formats/polygon_check.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <optional>

namespace tellix {
namespace {

bool Same(const PolygonPoint& a, const PolygonPoint& b) {
  return a.x == b.x && a.y == b.y;
}

// Twice the signed area of the triangle a b c: its sign tells on which side
// of a b the point c lies.
double Turn(const PolygonPoint& a, const PolygonPoint& b, const PolygonPoint& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Within(const PolygonPoint& a, const PolygonPoint& b, const PolygonPoint& c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

// Whether the segments a b and c d have a point in common.
bool Meet(const PolygonPoint& a, const PolygonPoint& b, const PolygonPoint& c,
          const PolygonPoint& d) {
  const double d1 = Turn(c, d, a), d2 = Turn(c, d, b), d3 = Turn(a, b, c), d4 = Turn(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  return (d1 == 0 && Within(c, d, a)) || (d2 == 0 && Within(c, d, b)) ||
         (d3 == 0 && Within(a, b, c)) || (d4 == 0 && Within(a, b, d));
}

std::string Point(std::size_t index) {
  return "point " + std::to_string(index + 1);
}

Status Refused(const PolygonOutline& outline, const std::string& why) {
  return Status(StatusCode::Refused, "the outline " + outline.name + " " + why).In(outline.place);
}

// Why the sums of the outline's analysis (its segments' squared lengths,
// its perimeter and its square, the centre's sums) leave the range of a
// double, else nothing: coordinates near the largest double overflow them,
// distinct points closer than about 1e-154 underflow a segment's length to
// nothing.
std::optional<std::string> OutOfRange(const std::vector<PolygonPoint>& p) {
  constexpr const char* kOverflow =
      "has coordinates too large to analyse: the sums over its segments overflow";
  constexpr const char* kUnderflow =
      "has points too close together to analyse: the sums over its segments underflow";
  double perimeter = 0, sx = 0, sy = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const PolygonPoint& from = p[i];
    const PolygonPoint& to = p[(i + 1) % p.size()];
    const double dx = to.x - from.x, dy = to.y - from.y, squared = dx * dx + dy * dy;
    if (!std::isfinite(squared)) return kOverflow;
    if (squared < DBL_MIN) return kUnderflow;
    const double length = std::sqrt(squared);
    perimeter += length;
    sx += length * (from.x + to.x);
    sy += length * (from.y + to.y);
  }
  if (!std::isfinite(perimeter * perimeter) || !std::isfinite(sx) || !std::isfinite(sy))
    return kOverflow;
  return std::nullopt;
}

// The first two segments that meet, other than neighbours at their shared
// point: segment i runs from point i to point i + 1. Segments are sorted by
// their lowest x, so each is held only against those whose x range reaches
// its own.
std::optional<std::pair<std::size_t, std::size_t>> Touching(const std::vector<PolygonPoint>& p) {
  const std::size_t n = p.size();
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  const auto low = [&](std::size_t i) { return std::min(p[i].x, p[(i + 1) % n].x); };
  const auto high = [&](std::size_t i) { return std::max(p[i].x, p[(i + 1) % n].x); };
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return low(a) < low(b); });
  std::optional<std::pair<std::size_t, std::size_t>> first;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = order[k];
    for (std::size_t m = k + 1; m < n && low(order[m]) <= high(i); ++m) {
      const std::size_t j = order[m];
      const bool neighbours = (i + 1) % n == j || (j + 1) % n == i;
      if (neighbours || !Meet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) continue;
      const std::pair<std::size_t, std::size_t> pair = std::minmax(i, j);
      if (!first || pair < *first) first = pair;
    }
  }
  return first;
}

}  // namespace

Status CheckPolygon(PolygonOutline& outline) {
  std::vector<PolygonPoint>& p = outline.points;
  if (p.size() > 1 && Same(p.front(), p.back())) p.pop_back();
  if (p.size() < 3)
    return Refused(
        outline, "has " + std::to_string(p.size()) + " points; a closed outline needs at least 3");
  for (std::size_t i = 0; i < p.size(); ++i)
    if (Same(p[i], p[(i + 1) % p.size()]))
      return Refused(outline, "has a segment of no length: " + Point(i) + " and " +
                                  Point((i + 1) % p.size()) + " are the same point");
  std::map<std::pair<double, double>, std::size_t> seen;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto [at, added] = seen.emplace(std::make_pair(p[i].x, p[i].y), i);
    if (!added)
      return Refused(
          outline, "passes twice through one point: " + Point(i) + " repeats " + Point(at->second));
  }
  if (const auto range = OutOfRange(p)) return Refused(outline, *range);
  if (const auto touching = Touching(p))
    return Refused(outline, "touches itself: the segment from " + Point(touching->first) +
                                " meets the one from " + Point(touching->second) +
                                " (are the points in outline order?)");
  return Status();
}

}  // namespace tellix
