// The eigenvalues and unit eigenvectors of a covariance or correlation
// matrix, largest eigenvalue first. Each eigenvector's sign is fixed so that
// its element of largest magnitude is positive (the first such element on a
// tie): the same data always puts the same outline on the "-2StD" side.
#pragma once

#include <Eigen/Dense>
#include <optional>

namespace tellix {

struct PrincipalComponents {
  Eigen::VectorXd eigenvalues;   // P, largest first
  Eigen::MatrixXd eigenvectors;  // P x P; row i belongs to eigenvalue i
};

// Empty when the solver does not converge.
std::optional<PrincipalComponents> FindPrincipalComponents(const Eigen::MatrixXd& matrix);

}  // namespace tellix
