// The means of all 4N coefficients and the covariance of the analysed ones,
// accumulated one object at a time (Welford's update), so that memory does
// not grow with the number of objects and large means do not cost precision
// the way sums of squares would.
#pragma once

#include <Eigen/Dense>
#include <cstdint>
#include <optional>
#include <vector>

namespace tellix {

class CoefficientStatistics {
 public:
  // `analysed` holds the coefficient indices of the analysed order.
  CoefficientStatistics(int coefficientCount, std::vector<int> analysed);

  // Adds one object's 4N coefficients.
  void Add(const std::vector<double>& values);

  std::int64_t count() const { return count_; }
  const Eigen::VectorXd& means() const { return means_; }

  // The covariance matrix with divisor n - 1, as statistical packages report
  // it. Needs at least two objects.
  Eigen::MatrixXd Covariance() const;

 private:
  std::vector<int> analysed_;
  std::int64_t count_ = 0;
  Eigen::VectorXd means_;
  Eigen::VectorXd deviation_;  // the analysed coefficients less their old means
  Eigen::MatrixXd scatter_;    // sums of products of deviations; lower triangle
};

// The correlation matrix of a covariance matrix; empty when a variance is 0.
std::optional<Eigen::MatrixXd> Correlation(const Eigen::MatrixXd& covariance);

}  // namespace tellix
