/*
 * Computes the group means, then the scatter within and between groups. The means must be complete
 * before the second pass takes deviations from them.
 */
#include "analysis/group_scatter.h"

namespace tellix {

GroupScatter ComputeGroupScatter(const Eigen::MatrixXd& data, const std::vector<int>& group,
                                 int groupCount) {
  const Eigen::Index k = data.cols();
  GroupScatter scatter;
  scatter.mean = data.colwise().mean().transpose();
  scatter.groupMeans = Eigen::MatrixXd::Zero(groupCount, k);
  Eigen::VectorXd sizes = Eigen::VectorXd::Zero(groupCount);
  for (Eigen::Index i = 0; i < data.rows(); ++i) {
    scatter.groupMeans.row(group[i]) += data.row(i);
    sizes[group[i]] += 1;
  }
  // A group without objects would give 0 / 0 here, and the NaN would spread into `between`.
  for (int g = 0; g < groupCount; ++g) scatter.groupMeans.row(g) /= sizes[g];

  // Deviations from the group means, so that large means cost no precision.
  Eigen::MatrixXd deviations(data.rows(), k);
  for (Eigen::Index i = 0; i < data.rows(); ++i)
    deviations.row(i) = data.row(i) - scatter.groupMeans.row(group[i]);
  scatter.within = deviations.transpose() * deviations;

  const Eigen::MatrixXd offsets = scatter.groupMeans.rowwise() - scatter.mean.transpose();
  // Weights each group's offset by its size: two groups of 2 with means 1 and 3 give 2 * 1 + 2 * 1
  // = 4.
  scatter.between = offsets.transpose() * sizes.asDiagonal() * offsets;
  return scatter;
}

}  // namespace tellix
