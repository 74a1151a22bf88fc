// The score of one object on the leading principal components: the plain
// projection of its centred coefficients on each eigenvector, for a result
// of either method.
#pragma once

#include <vector>

#include "pca/principal_axes.h"

namespace tellix {

// score_j = sum over the analysed coefficients i, from the last back to the
// first, of (x_i - mean_i) E[j][k], k being i's place in analysed order.
// `analysed` holds the P analysed coefficient indices; `scores` gets the
// scores on components 1 ... count (count at most P), the ones written.
void ProjectObject(const PrincipalAxes& axes, const std::vector<int>& analysed,
                   const std::vector<double>& values, int count, std::vector<double>& scores);

}  // namespace tellix
