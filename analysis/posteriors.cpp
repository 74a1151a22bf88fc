#include "analysis/posteriors.h"

namespace tellix {
namespace {

// The smallest pivot of the within-group correlation matrix taken as
// independent: below it a score is a combination of the others but for
// rounding.
constexpr double kSmallestPivot = 1e-10;

}  // namespace

Eigen::VectorXd Posteriors(const Eigen::VectorXd& distances, const Eigen::VectorXd& logPriors) {
  Eigen::VectorXd log = logPriors - 0.5 * distances;
  const double top = log.maxCoeff();
  Eigen::VectorXd p = (log.array() - top).exp();
  return p / p.sum();
}

bool WellConditioned(const Eigen::MatrixXd& within) {
  const Eigen::VectorXd diagonal = within.diagonal();
  if (!(diagonal.minCoeff() > 0)) return false;
  const Eigen::VectorXd scale = diagonal.cwiseSqrt().cwiseInverse();
  const Eigen::MatrixXd correlation = scale.asDiagonal() * within * scale.asDiagonal();
  const Eigen::LDLT<Eigen::MatrixXd> factor(correlation);
  return factor.info() == Eigen::Success && factor.vectorD().minCoeff() > kSmallestPivot;
}

}  // namespace tellix
