#include "viewers/nef_reconstruction.h"

#include <cmath>

#include "formats/fourier_constants.h"

namespace tellix {

std::vector<OutlinePoint> ReconstructNef(std::span<const double> coefficients) {
  const std::size_t harmonics = coefficients.size() / 4;
  std::vector<OutlinePoint> points;
  points.reserve(kReconstructionPoints);
  for (int i = 0; i < kReconstructionPoints; ++i) {
    double x = 0, y = 0;
    for (std::size_t n = 1; n <= harmonics; ++n) {
      // Evaluated in this order: grouped otherwise, the angle differs in its
      // last bits, and now and then a point moves by a pixel.
      const double angle = static_cast<double>(n) * kFullTurn * i / kReconstructionPoints;
      const double cosine = std::cos(angle), sine = std::sin(angle);
      const double* v = &coefficients[4 * (n - 1)];
      x += v[0] * cosine + v[1] * sine;
      y += v[2] * cosine + v[3] * sine;
    }
    points.push_back({x, y});
  }
  return points;
}

}  // namespace tellix
