/*
 * Converts between flat coefficient lists and drawable points: one function evaluates the series a
 * list describes, the other builds a list for a place in the plane of two components, which can
 * then go to the first.
 */
#include "analysis/outline_points.h"

#include "formats/fourier_constants.h"
#include "pca/coefficient_flags.h"

namespace tellix {

std::vector<OutlinePoint> ReconstructOutline(const std::vector<double>& coefficients, int points) {
  const int harmonics = static_cast<int>(coefficients.size() / 4);
  HarmonicTable table(harmonics);
  for (int n = 1; n <= harmonics; ++n) {
    // Harmonic n starts at index 4 * (n - 1), so n = 3 reads v[8] to v[11] of the list.
    const double* v = coefficients.data() + 4 * (n - 1);
    table[n] = {v[0], v[1], v[2], v[3]};
  }
  std::vector<OutlinePoint> outline;
  outline.reserve(points);
  // The last angle stays one step short of a full turn, so the first point is not repeated.
  for (int i = 0; i < points; ++i)
    outline.push_back(EvaluateEllipticFourier(table, kFullTurn * i / points, false));
  return outline;
}

std::vector<double> CoefficientsAtScores(const PrincipalAxes& axes, int a, double first, int b,
                                         double second) {
  std::vector<double> out = axes.means;
  // Element k of an eigenvector belongs to coefficient analysed[k], not to coefficient k.
  const std::vector<int> analysed = AnalysedIndices(axes.flags);
  for (int k = 0; k < axes.size; ++k)
    out[analysed[k]] += first * axes.Eigenvector(a, k) + second * axes.Eigenvector(b, k);
  return out;
}

}  // namespace tellix
