/*
 * Fits the rule in FitLinearClassifier and applies it in ClassifyObject, which relies on the
 * Cholesky factor and the log priors stored by the fit. Samples that cannot give a usable
 * covariance are turned away before anything is stored.
 */
#include "analysis/linear_classifier.h"

#include <cmath>

#include "analysis/group_scatter.h"
#include "analysis/posteriors.h"

namespace tellix {

std::optional<LinearClassifier> FitLinearClassifier(const Eigen::MatrixXd& data,
                                                    const std::vector<int>& group, int groupCount) {
  std::vector<int> sizes(static_cast<std::size_t>(groupCount), 0);
  // Labels index directly, so each must lie in 0 ... groupCount - 1.
  for (int g : group) ++sizes[static_cast<std::size_t>(g)];
  const Eigen::Index n = data.rows();
  // Keeps the divisor n - groupCount below positive.
  if (n <= groupCount) return std::nullopt;
  for (int size : sizes)
    if (size == 0) return std::nullopt;
  const GroupScatter scatter = ComputeGroupScatter(data, group, groupCount);
  if (!WellConditioned(scatter.within)) return std::nullopt;
  LinearClassifier classifier{scatter.groupMeans,
                              Eigen::LLT<Eigen::MatrixXd>(scatter.within / double(n - groupCount)),
                              Eigen::VectorXd(groupCount)};
  if (classifier.pooled.info() != Eigen::Success) return std::nullopt;
  for (int g = 0; g < groupCount; ++g)
    classifier.logPriors[g] = std::log(double(sizes[static_cast<std::size_t>(g)]) / double(n));
  return classifier;
}

Eigen::VectorXd ClassifyObject(const LinearClassifier& classifier, const Eigen::VectorXd& x) {
  const Eigen::Index g = classifier.means.rows();
  Eigen::VectorXd distances(g);
  // With pooled = L L^T, solving L z = x - mean gives |z|^2 as the squared Mahalanobis distance,
  // without forming an inverse.
  for (Eigen::Index h = 0; h < g; ++h)
    distances[h] =
        classifier.pooled.matrixL().solve(x - classifier.means.row(h).transpose()).squaredNorm();
  return Posteriors(distances, classifier.logPriors);
}

}  // namespace tellix
