// The score of one object on every principal component: the plain
// projection of its centred coefficients on each eigenvector, for a result
// of either method.
#pragma once

#include <vector>

#include "pca/principal_axes.h"

namespace tellix {

// score_j = sum over the analysed coefficients i, from the last back to the
// first, of (x_i - mean_i) E[j][k], k being i's place in analysed order.
// `analysed` holds the P analysed coefficient indices; `scores` gets P values.
void ProjectObject(const PrincipalAxes& axes, const std::vector<int>& analysed,
                   const std::vector<double>& values, std::vector<double>& scores);

}  // namespace tellix
