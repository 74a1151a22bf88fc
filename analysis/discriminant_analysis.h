// Linear discriminant analysis of a grouped sample: the discriminant axes
// with their share of the between-group variation, and the leave-one-out
// classification of every object with its posterior probabilities.
#pragma once

#include <Eigen/Dense>
#include <vector>

#include "analysis/classification.h"
#include "analysis/object_groups.h"
#include "formats/status.h"

namespace tellix {

struct DiscriminantResult {
  // The eigenvalues of W^-1 B, largest first: min(K, G - 1) axes.
  std::vector<double> axisEigenvalues;
  std::vector<double> axisProportions;  // each eigenvalue's share of their sum
  // Leave-one-out: each object classified by the functions of all others,
  // with the prior of each group its share of the whole sample.
  Classification leaveOneOut;
};

// Refused, saying why, when a sample cannot be analysed on K variables:
// fewer than two groups, a group of fewer than two objects (leaving it out
// would leave its mean undefined), or K not below objects minus groups.
// Success when it can.
Status DiscriminantRefusal(int objects, int variables, const ObjectGroups& groups);

// `data` holds one object per row. Refused when the sample is refused as
// above or its within-group scatter is singular.
Result<DiscriminantResult> Discriminate(const Eigen::MatrixXd& data, const ObjectGroups& groups);

}  // namespace tellix
