// What the discriminant analyses share: the posterior probabilities from
// Mahalanobis distances, and the test that a within-group scatter can be
// inverted.
#pragma once

#include <Eigen/Dense>

namespace tellix {

inline constexpr const char* kDependentScoresText =
    "the scores are linearly dependent within the groups: use fewer components";

// The posteriors of one object from its squared Mahalanobis distances to
// each group mean, through the log-sum-exp so that far objects do not
// underflow.
Eigen::VectorXd Posteriors(const Eigen::VectorXd& distances, const Eigen::VectorXd& logPriors);

// Whether the within-group scatter can be inverted safely: judged on its
// correlation form, so that scores of very different spread (the first and
// the twentieth component) do not count as dependent.
bool WellConditioned(const Eigen::MatrixXd& within);

}  // namespace tellix
