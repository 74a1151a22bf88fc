/*
 * Computes an object's scores one component at a time, each as a separate sum, so a score does not
 * depend on how many are asked for.
 */
#include "scores/projection.h"

namespace tellix {

void ProjectObject(const PrincipalAxes& axes, const std::vector<int>& analysed,
                   const std::vector<double>& values, int count, std::vector<double>& scores) {
  const int size = static_cast<int>(analysed.size());
  scores.resize(count);
  for (int j = 0; j < count; ++j) {
    double sum = 0;
    // The running order affects the last bits of the sum. Two index systems meet here: with
    // analysed {3, 4, 5, 6, 7}, k = 0 reads values[3] and means[3] but place 0 of the eigenvector.
    for (int k = size - 1; k >= 0; --k)
      sum += (values[analysed[k]] - axes.means[analysed[k]]) * axes.Eigenvector(j, k);
    scores[j] = sum;
  }
}

}  // namespace tellix
