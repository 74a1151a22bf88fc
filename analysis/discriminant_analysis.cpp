/*
 * Checks that a grouped sample is large enough, solves for the discriminant axes from its between
 * and within scatter, then classifies each object by functions fitted without it. Discriminate
 * runs these steps in order and returns the first refusal. The size check has to come first,
 * because the later divisions by a group's size less one and by the remaining degrees of freedom
 * rely on it. The scatter of the whole sample is computed once and adjusted for each left-out
 * object instead of being refitted.
 */
#include "analysis/discriminant_analysis.h"

#include <algorithm>
#include <cmath>

#include "analysis/group_scatter.h"
#include "analysis/posteriors.h"

namespace tellix {
namespace {

Status Refusal(std::string why) {
  return Status(StatusCode::Refused, std::move(why));
}

// Refused when a left-out object's within scatter is singular.
Status LeaveOneOut(const Eigen::MatrixXd& data, const ObjectGroups& groups,
                   const GroupScatter& scatter, DiscriminantResult& result) {
  const Eigen::Index n = data.rows();
  const int g = groups.count();
  // The check K < n - g keeps this at K or more, so never zero.
  const double degrees = static_cast<double>(n - 1 - g);
  Eigen::VectorXd logPriors(g);
  // The priors come from the whole sample, so the left-out object still counts towards its own
  // group.
  for (int h = 0; h < g; ++h) logPriors[h] = std::log(double(groups.sizes[h]) / double(n));

  Classification& c = result.leaveOneOut;
  c = Classification::Empty(n, g);
  for (Eigen::Index i = 0; i < n; ++i) {
    const int own = groups.group[i];
    const double size = groups.sizes[own];
    const Eigen::VectorXd x = data.row(i).transpose();
    // Taking the object out moves its group's mean and lowers the within
    // scatter by size / (size - 1) d d^T, d its deviation from the old mean.
    const Eigen::VectorXd d = x - scatter.groupMeans.row(own).transpose();
    const Eigen::MatrixXd within = scatter.within - (size / (size - 1)) * d * d.transpose();
    const Eigen::LLT<Eigen::MatrixXd> pooled(within / degrees);
    if (pooled.info() != Eigen::Success) return Refusal(kDependentScoresText);
    Eigen::VectorXd distances(g);
    for (int h = 0; h < g; ++h) {
      Eigen::VectorXd mean = scatter.groupMeans.row(h).transpose();
      // Only the object's own mean moves: for size 4, mean 5 and x 8 it becomes (20 - 8) / 3 = 4.
      if (h == own) mean = (size * mean - x) / (size - 1);
      // With the pooled covariance factored as L L^T, the squared length of L^-1 (x - mean) is the
      // squared Mahalanobis distance, found without an inverse.
      distances[h] = pooled.matrixL().solve(x - mean).squaredNorm();
    }
    c.Record(i, own, Posteriors(distances, logPriors));
  }
  return Status();
}

}  // namespace

Status DiscriminantRefusal(int objects, int variables, const ObjectGroups& groups) {
  if (groups.count() < 2)
    return Refusal("the objects form " + std::to_string(groups.count()) +
                   " group; at least two are needed");
  for (int h = 0; h < groups.count(); ++h)
    if (groups.sizes[h] < 2)
      return Refusal("the group \"" + groups.labels[h] + "\" holds " +
                     std::to_string(groups.sizes[h]) + " object; every group needs at least two");
  // For 5 objects in 2 groups, K = 3 fails as 3 >= 3, and the text allows at most 2.
  if (variables < 1 || variables >= objects - groups.count())
    return Refusal("the analysis on " + std::to_string(variables) + " scores needs more than " +
                   std::to_string(variables) + " objects beyond the number of groups; " +
                   std::to_string(objects) + " objects in " + std::to_string(groups.count()) +
                   " groups allow at most " +
                   std::to_string(std::max(0, objects - groups.count() - 1)) + " scores");
  return Status();
}

Result<DiscriminantResult> Discriminate(const Eigen::MatrixXd& data, const ObjectGroups& groups) {
  const int n = static_cast<int>(data.rows()), k = static_cast<int>(data.cols());
  if (Status refusal = DiscriminantRefusal(n, k, groups); !refusal.ok()) return refusal;
  const GroupScatter scatter = ComputeGroupScatter(data, groups.group, groups.count());
  const Status singular = Refusal(kDependentScoresText);
  if (!WellConditioned(scatter.within)) return singular;
  Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> axes(scatter.between, scatter.within);
  if (axes.info() != Eigen::Success) return singular;
  DiscriminantResult result;
  // The between scatter of G groups has rank G - 1 at most, so further eigenvalues would be
  // rounding noise.
  const int count = std::min(k, groups.count() - 1);
  double sum = 0;
  for (int a = 0; a < count; ++a) {
    // Rounding can push a zero eigenvalue slightly below zero, which would spoil the proportions.
    const double value = std::max(0.0, axes.eigenvalues()[k - 1 - a]);  // ascending there
    result.axisEigenvalues.push_back(value);
    sum += value;
  }
  // When all group means coincide the sum can be 0; the shares are then 0 instead of NaN.
  for (double value : result.axisEigenvalues)
    result.axisProportions.push_back(sum > 0 ? value / sum : 0);
  if (Status loo = LeaveOneOut(data, groups, scatter, result); !loo.ok()) return loo;
  return result;
}

}  // namespace tellix
