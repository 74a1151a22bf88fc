#include "scores/projection.h"

#include <algorithm>

namespace tellix {

void ProjectObject(const PrincipalAxes& axes, const std::vector<int>& analysed,
                   const std::vector<double>& values, int count, std::vector<double>& scores) {
  scores.assign(count, 0);
  // Coefficient by coefficient, each added to every score in turn: the sums
  // are added in the order above, and the components' sums go on side by
  // side rather than one after the other.
  for (int k = static_cast<int>(analysed.size()) - 1; k >= 0; --k) {
    const double centred = values[analysed[k]] - axes.means[analysed[k]];
    for (int j = 0; j < count; ++j) scores[j] += centred * axes.Eigenvector(j, k);
  }
}

}  // namespace tellix
