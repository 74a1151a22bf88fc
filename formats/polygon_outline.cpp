#include "formats/polygon_outline.h"

#include <cmath>
#include <memory>
#include <new>

#include "formats/elliptic_fourier.h"
#include "formats/harmonic_sums.h"

namespace tellix {

bool ComputePolygonFourier(const std::vector<PolygonPoint>& points, HarmonicTable& table,
                           double& perimeter) {
  if (points.size() < 2 || table.harmonics() > kMaxAnalysedHarmonic) return false;
  const std::size_t n = points.size();
  std::unique_ptr<StepRates[]> rates;
  try {
    rates = std::make_unique_for_overwrite<StepRates[]>(n);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Each segment's rates, the arc length after it, and the centre: the mean
  // of x and y over the arc length (each segment's length times its
  // mid-point).
  double t = 0, sx = 0, sy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const PolygonPoint& from = points[i];
    const PolygonPoint& to = points[(i + 1) % n];
    const double dx = to.x - from.x, dy = to.y - from.y, dt = std::sqrt(dx * dx + dy * dy);
    sx += dt * (from.x + to.x);
    sy += dt * (from.y + to.y);
    t += dt;
    rates[i] = {t, dx / dt, dy / dt};
  }
  perimeter = t;
  ComputeHarmonics({rates.get(), n}, perimeter, table);
  table[0] = {sx / (2 * t), 0, sy / (2 * t), 0};
  return true;
}

}  // namespace tellix
