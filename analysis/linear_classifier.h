// The linear discriminant rule fitted on some objects and applied to
// others: group means, the pooled within-group covariance (divisor n - G)
// and priors in proportion to the group sizes among the fitted objects.
#pragma once

#include <Eigen/Dense>
#include <optional>
#include <vector>

namespace tellix {

struct LinearClassifier {
  Eigen::MatrixXd means;  // G x K
  Eigen::LLT<Eigen::MatrixXd> pooled;
  Eigen::VectorXd logPriors;  // G
};

// `data` holds one object per row, `group` its group in 0 ... groupCount - 1.
// Empty when a group has no object, the objects are no more than the groups,
// or the within-group scatter cannot be inverted safely.
std::optional<LinearClassifier> FitLinearClassifier(const Eigen::MatrixXd& data,
                                                    const std::vector<int>& group, int groupCount);

// The posterior probability of each group for the object `x` (K values).
Eigen::VectorXd ClassifyObject(const LinearClassifier& classifier, const Eigen::VectorXd& x);

}  // namespace tellix
