// The scatter of a grouped sample: group means and the within-group,
// between-group and total sums of squares and products, from which the
// discriminant analysis and the MANOVA test are built.
#pragma once

#include <Eigen/Dense>
#include <vector>

namespace tellix {

struct GroupScatter {
  Eigen::VectorXd mean;        // K, over all objects
  Eigen::MatrixXd groupMeans;  // G x K
  Eigen::MatrixXd within;      // K x K, W
  Eigen::MatrixXd between;     // K x K, B = sum of n_g (m_g - m)(m_g - m)^T
};

// `data` holds one object per row; `group` gives each row's group in
// 0 ... groupCount - 1, every group holding at least one object.
GroupScatter ComputeGroupScatter(const Eigen::MatrixXd& data, const std::vector<int>& group,
                                 int groupCount);

}  // namespace tellix
