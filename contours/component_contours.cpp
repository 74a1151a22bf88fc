/*
 * Moves the analysed means along one component's eigenvector and passes the other means through
 * unchanged.
 */
#include "contours/component_contours.h"

#include <cmath>

#include "pca/coefficient_flags.h"

namespace tellix {

double StandardDeviation(double eigenvalue) {
  return eigenvalue > 0 ? std::sqrt(eigenvalue) : 0.0;
}

void ComponentContour(const PrincipalAxes& axes, int component, double factor,
                      std::vector<double>& out) {
  const double s = StandardDeviation(axes.eigenvalues[component]);
  out.resize(axes.means.size());
  // An eigenvector has entries for analysed coefficients only: with flags 1, 0, -1, 1 the
  // coefficient i = 3 takes entry k = 1.
  int k = 0;
  for (std::size_t i = 0; i < axes.means.size(); ++i)
    out[i] = axes.flags[i] == kFlagAnalysed
                 ? axes.means[i] + (s * axes.Eigenvector(component, k++)) * factor
                 : axes.means[i];
}

}  // namespace tellix
