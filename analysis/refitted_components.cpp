/*
 * FitComponents derives means, scales and eigenvectors from one set of rows, and ProjectRows
 * applies them unchanged to others with the same columns, so projected objects have no influence
 * on the fit.
 */
#include "analysis/refitted_components.h"

#include "pca/principal_components.h"

namespace tellix {

std::optional<ComponentFit> FitComponents(const Eigen::MatrixXd& analysed, bool correlation) {
  // One row would make the divisor n - 1 zero.
  if (analysed.rows() < 2) return std::nullopt;
  ComponentFit fit;
  fit.means = analysed.colwise().mean();
  const Eigen::MatrixXd centred = analysed.rowwise() - fit.means;
  Eigen::MatrixXd matrix = centred.transpose() * centred / double(analysed.rows() - 1);
  // Scales of one let ProjectRows divide in both modes.
  fit.scales = Eigen::RowVectorXd::Ones(analysed.cols());
  if (correlation) {
    fit.scales = matrix.diagonal().cwiseSqrt().transpose();
    if (!(fit.scales.minCoeff() > 0)) return std::nullopt;
    const Eigen::VectorXd inverse = fit.scales.cwiseInverse().transpose();
    matrix = inverse.asDiagonal() * matrix * inverse.asDiagonal();
  }
  const auto components = FindPrincipalComponents(matrix);
  if (!components) return std::nullopt;
  fit.eigenvectors = components->eigenvectors;
  return fit;
}

Eigen::MatrixXd ProjectRows(const ComponentFit& fit, const Eigen::MatrixXd& analysed, int count) {
  const Eigen::MatrixXd standardised =
      (analysed.rowwise() - fit.means).array().rowwise() / fit.scales.array();
  // Components are rows of the eigenvector matrix, so count must not exceed its row number.
  return standardised * fit.eigenvectors.topRows(count).transpose();
}

}  // namespace tellix
