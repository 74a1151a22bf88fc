/*
 * Keeps running means and a matrix of summed deviation products, from which a covariance can be
 * taken after two or more objects, and a correlation from that.
 */
#include "pca/coefficient_statistics.h"

#include <cmath>

namespace tellix {

CoefficientStatistics::CoefficientStatistics(int coefficientCount, std::vector<int> analysed)
    : analysed_(std::move(analysed)),
      means_(Eigen::VectorXd::Zero(coefficientCount)),
      deviation_(analysed_.size()),
      scatter_(Eigen::MatrixXd::Zero(analysed_.size(), analysed_.size())) {}

void CoefficientStatistics::Add(const std::vector<double>& values) {
  ++count_;
  const double n = static_cast<double>(count_);
  // The deviations need the old means, so this loop must precede the update. For values 2 and then
  // 4, the second deviation is 2, its weight 1/2 and the scatter 2, giving variance 2 / (2 - 1) =
  // 2.
  for (std::size_t k = 0; k < analysed_.size(); ++k)
    deviation_[k] = values[analysed_[k]] - means_[analysed_[k]];
  for (Eigen::Index i = 0; i < means_.size(); ++i) means_[i] += (values[i] - means_[i]) / n;
  // (x - old mean)(x - new mean)^T = (n - 1) / n (x - old mean)(x - old mean)^T
  scatter_.selfadjointView<Eigen::Lower>().rankUpdate(deviation_, (n - 1) / n);
}

Eigen::MatrixXd CoefficientStatistics::Covariance() const {
  // Only the lower triangle is accumulated; this view mirrors it into a full matrix.
  Eigen::MatrixXd covariance = scatter_.selfadjointView<Eigen::Lower>();
  return covariance / static_cast<double>(count_ - 1);
}

std::optional<Eigen::MatrixXd> Correlation(const Eigen::MatrixXd& covariance) {
  const Eigen::Index size = covariance.rows();
  Eigen::VectorXd deviation(size);
  for (Eigen::Index i = 0; i < size; ++i) {
    // Written as a negation so that a NaN variance is refused too.
    if (!(covariance(i, i) > 0)) return std::nullopt;
    deviation[i] = std::sqrt(covariance(i, i));
  }
  Eigen::MatrixXd correlation(size, size);
  for (Eigen::Index i = 0; i < size; ++i)
    for (Eigen::Index j = 0; j < size; ++j)
      correlation(i, j) = i == j ? 1.0 : covariance(i, j) / (deviation[i] * deviation[j]);
  return correlation;
}

}  // namespace tellix
