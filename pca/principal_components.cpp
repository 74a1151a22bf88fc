/*
 * Copies the solver's columns out in reverse order as rows, so that row i and eigenvalue i stay a
 * pair, and settles each vector's sign on the way.
 */
#include "pca/principal_components.h"

namespace tellix {

std::optional<PrincipalComponents> FindPrincipalComponents(const Eigen::MatrixXd& matrix) {
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(matrix);
  if (solver.info() != Eigen::Success) return std::nullopt;
  const Eigen::Index size = matrix.rows();
  PrincipalComponents components{Eigen::VectorXd(size), Eigen::MatrixXd(size, size)};
  // The solver gives the eigenvalues in ascending order, the vectors as columns.
  for (Eigen::Index i = 0; i < size; ++i) {
    // With size 5, row 0 takes column 4, the largest eigenvalue, and row 4 takes column 0.
    const Eigen::Index column = size - 1 - i;
    Eigen::VectorXd vector = solver.eigenvectors().col(column);
    Eigen::Index largest = 0;
    vector.cwiseAbs().maxCoeff(&largest);
    if (vector[largest] < 0) vector = -vector;
    components.eigenvalues[i] = solver.eigenvalues()[column];
    components.eigenvectors.row(i) = vector.transpose();
  }
  return components;
}

}  // namespace tellix
