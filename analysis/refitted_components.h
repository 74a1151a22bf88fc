// The principal components of some of a sample's objects, refitted in
// memory as the PCA library fits them (covariance or correlation of the
// analysed coefficients, divisor n - 1), and the scores of any objects on
// them: what a cross-validation refits on each fold's training objects.
#pragma once

#include <Eigen/Dense>
#include <optional>

namespace tellix {

struct ComponentFit {
  Eigen::RowVectorXd means;      // P
  Eigen::RowVectorXd scales;     // P: 1, or for correlation each standard deviation
  Eigen::MatrixXd eigenvectors;  // P x P; row j the component j + 1
};

// `analysed` holds one object per row, its analysed coefficients. Empty
// when the objects are fewer than two, a correlation meets a coefficient
// without spread, or the solver fails.
std::optional<ComponentFit> FitComponents(const Eigen::MatrixXd& analysed, bool correlation);

// The scores on components 1 ... count of each row of `analysed`: the
// projections of its centred (for correlation, standardised) coefficients.
Eigen::MatrixXd ProjectRows(const ComponentFit& fit, const Eigen::MatrixXd& analysed, int count);

}  // namespace tellix
