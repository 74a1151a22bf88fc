#include "analysis/plane_regions.h"

#include <algorithm>
#include <cmath>

#include "formats/fourier_constants.h"

namespace tellix {
namespace {

// The radius of the 95 % ellipse in units of the standard deviation: the
// square root of the 95 % point of chi-square with two degrees of freedom,
// -2 ln 0.05.
const double kRadius95 = std::sqrt(-2 * std::log(0.05));

}  // namespace

std::vector<PlanePoint> ConcentrationEllipse(const std::vector<PlanePoint>& points, int corners) {
  const double n = static_cast<double>(points.size());
  if (points.size() < 3) return {};
  double mx = 0, my = 0;
  for (const auto& p : points) mx += p.x / n, my += p.y / n;
  double sxx = 0, syy = 0, sxy = 0;
  for (const auto& p : points) {
    sxx += (p.x - mx) * (p.x - mx);
    syy += (p.y - my) * (p.y - my);
    sxy += (p.x - mx) * (p.y - my);
  }
  sxx /= n - 1, syy /= n - 1, sxy /= n - 1;
  // The covariance's Cholesky factor carries the unit circle onto the ellipse.
  if (!(sxx > 0)) return {};
  const double l11 = std::sqrt(sxx), l21 = sxy / l11, rest = syy - l21 * l21;
  if (!(rest > 1e-12 * syy)) return {};
  const double l22 = std::sqrt(rest);
  std::vector<PlanePoint> ellipse;
  for (int i = 0; i < corners; ++i) {
    const double t = kFullTurn * i / corners;
    const double u = kRadius95 * std::cos(t), v = kRadius95 * std::sin(t);
    ellipse.push_back({mx + l11 * u, my + l21 * u + l22 * v});
  }
  return ellipse;
}

}  // namespace tellix
