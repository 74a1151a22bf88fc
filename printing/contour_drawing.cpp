#include "printing/contour_drawing.h"

#include <algorithm>

#include "formats/elliptic_fourier.h"
#include "formats/fourier_constants.h"
#include "formats/rounding.h"

namespace tellix {
namespace {

// Coefficients far too large for any page still give points a painter can
// take: offsets are held within ten million pixels of the centre.
constexpr double kFarthest = 1e7;

int Offset(double value) {
  return RoundHalfEven(std::clamp(value, -kFarthest, kFarthest));
}

}  // namespace

std::array<QPoint, kContourPointCount> ContourPoints(const HarmonicTable& table, QPoint centre,
                                                     double scale) {
  std::array<QPoint, kContourPointCount> points;
  for (int i = 0; i < kContourPointCount; ++i) {
    const double angle = i / 180.0 * kPi;
    const OutlinePoint p = EvaluateEllipticFourier(table, angle, false);
    points[static_cast<std::size_t>(i)] =
        QPoint(Offset(scale * p.x) + centre.x(), centre.y() - Offset(scale * p.y));
  }
  return points;
}

void DrawContour(QPainter& painter, const HarmonicTable& table, QPoint centre, double scale) {
  const auto points = ContourPoints(table, centre, scale);
  painter.drawPolyline(points.data(), kContourPointCount);
  // A painter draws nothing for a line of no length; an outline that shrank
  // to its centre is shown as that one point.
  if (std::all_of(points.begin(), points.end(), [&](QPoint p) { return p == points[0]; }))
    painter.drawPoint(points[0]);
}

}  // namespace tellix
