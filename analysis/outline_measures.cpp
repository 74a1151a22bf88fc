/*
 * Turns one traced chain into pixel measures. MeasureOutline validates the area token, gets the
 * centroid and first harmonic from the Fourier analysis, and walks the same codes into points for
 * the bounding box and the root mean square distance. The walk starts at the origin, the frame in
 * which A0 and C0 are used as the centre. MillimetresPerPixel reads a different token and stands
 * apart.
 */
#include "analysis/outline_measures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "formats/chain_step.h"
#include "formats/elliptic_fourier.h"
#include "formats/fourier_constants.h"
#include "formats/harmonic_ellipse.h"
#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

struct Point {
  int x, y;
};

// The points after each step, from the origin.
std::vector<Point> Walk(std::span<const std::int16_t> codes) {
  // points[i] is the position after codes[i]; the origin itself is not stored, and a closed chain
  // comes back to it as its last point.
  std::vector<Point> points;
  points.reserve(codes.size());
  Point p{0, 0};
  for (const std::int16_t code : codes) {
    const ChainStepVector step = ChainStep(code);
    p = {p.x + step.dx, p.y + step.dy};
    points.push_back(p);
  }
  return points;
}

// The root mean square distance of the chain's polygon from (cx, cy) over
// its length: each segment's mean of the squared distance, |p|^2 + p.q +
// |q|^2 over 3, weighted by its length.
double RmsDistance(std::span<const std::int16_t> codes, const std::vector<Point>& points, double cx,
                   double cy) {
  double sum = 0, length = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Segment i starts where the step before it ended; for i = 0 that is the last point, so the
    // polygon closes.
    const Point& from = points[(i + points.size() - 1) % points.size()];
    const double px = from.x - cx, py = from.y - cy;
    const double qx = points[i].x - cx, qy = points[i].y - cy;
    const double dt = ChainStep(codes[i]).length;
    // From (0, 0) to (1, 0) about the origin this gives (0 + 0 + 1) / 3, the mean of x^2 over the
    // segment.
    sum += dt * (px * px + px * qx + qx * qx + py * py + py * qy + qy * qy) / 3;
    length += dt;
  }
  return std::sqrt(sum / length);
}

}  // namespace

double EdgePerimeter(std::span<const std::int16_t> codes) {
  const std::vector<Point> points = Walk(codes);
  const std::size_t n = points.size();
  double length = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The chord from the point kDirectionSteps steps before step i to the
    // point kDirectionSteps steps after it.
    const Point& from = points[(i + n * (kDirectionSteps + 1) - kDirectionSteps - 1) % n];
    // Both indices wrap round the chain, and the whole turns added above keep the unsigned
    // subtraction from going below zero. With n = 8 and i = 0 the chord runs from points[5] to
    // points[2], five steps with step i in the middle.
    const Point& to = points[(i + kDirectionSteps) % n];
    const double ux = to.x - from.x, uy = to.y - from.y;
    const double chord = std::hypot(ux, uy);
    const ChainStepVector step = ChainStep(codes[i]);
    // The step's projection on the chord: along (5, 1) a step (1, 0) counts 0.98 and (1, 1) counts
    // 1.18. On a very short chain the chord's ends can coincide, which leaves no direction to
    // project on, so the step's own length counts.
    length += chord > 0 ? std::fabs(step.dx * ux + step.dy * uy) / chord : step.length;
  }
  return length + kPi;
}

Result<OutlineMeasures> MeasureOutline(const ChainRecord& record) {
  const std::string& areaToken = record.info[3];
  std::size_t used = 0;
  const double area = ParseStrtod(areaToken, &used);
  // The whole token must be read, so "12x" fails as "12.5" does; the negated comparison also turns
  // away a NaN.
  if (used == 0 || used != areaToken.size() || !(area >= 0) || area != std::floor(area))
    return Status(StatusCode::Damaged, "the area \"" + areaToken + "\" is no pixel count");
  // Must precede the measures: without points the extremes below would dereference the end
  // iterator.
  if (record.codes.empty()) return Status(StatusCode::Damaged, "the chain has no step");
  HarmonicTable table(1);
  double length;
  if (!ComputeEllipticFourier(record.codes, table, length))
    return Status(StatusCode::Refused, "no memory for the chain's analysis");
  const std::vector<Point> points = Walk(record.codes);
  const auto [minX, maxX] = std::minmax_element(
      points.begin(), points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
  const auto [minY, maxY] = std::minmax_element(
      points.begin(), points.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
  // Apart from elongation, the fields have no initial value, so each must be set before the
  // return.
  OutlineMeasures measures;
  measures.area = area;
  measures.perimeter = EdgePerimeter(record.codes);
  measures.centroidSize = RmsDistance(record.codes, points, table.A0(), table.C0());
  measures.circularity = 4 * kPi * area / (measures.perimeter * measures.perimeter);
  const EllipseAxes axes = HarmonicEllipseAxes(table[1]);
  if (axes.semiMinor > 0) measures.elongation = axes.semiMajor / axes.semiMinor;
  // Points are pixel centres, so x from 0 to 4 spans five pixels.
  measures.width = maxX->x - minX->x + 1;
  measures.height = maxY->y - minY->y + 1;
  return measures;
}

std::optional<double> MillimetresPerPixel(const ChainRecord& record) {
  const std::string& token = record.info[2];
  std::size_t used = 0;
  const double areaPerPixel = ParseStrtod(token, &used);
  if (used == 0 || used != token.size() || !(areaPerPixel > 0) || !std::isfinite(areaPerPixel))
    return std::nullopt;
  // The token is an area, so its root is the side: 0.25 gives 0.5.
  return std::sqrt(areaPerPixel);
}

}  // namespace tellix
