#include "viewers/nef_reconstruction.h"

#include "formats/fourier_constants.h"
#include "formats/harmonic_table.h"

namespace tellix {

std::vector<OutlinePoint> ReconstructNef(std::span<const double> coefficients) {
  const int harmonics = static_cast<int>(coefficients.size() / 4);
  // A table has at least one harmonic; with none in the record it stays zero.
  HarmonicTable table(harmonics);
  for (int n = 1; n <= harmonics; ++n) {
    const double* v = &coefficients[4 * static_cast<std::size_t>(n - 1)];
    table[n] = {v[0], v[1], v[2], v[3]};
  }
  std::vector<OutlinePoint> points;
  points.reserve(kReconstructionPoints);
  for (int i = 0; i < kReconstructionPoints; ++i)
    points.push_back(EvaluateEllipticFourier(table, kFullTurn * i / kReconstructionPoints, false));
  return points;
}

}  // namespace tellix
