// Cross-validation of a discriminant analysis on principal component
// scores, nested: for every fold the PCA is refitted on the training
// objects alone, the left-out objects are projected on it, and the
// discriminant rule fitted on the training scores classifies them. So no
// object shapes the axes it is classified on.
#pragma once

#include <Eigen/Dense>
#include <cstdint>
#include <vector>

#include "analysis/classification.h"
#include "analysis/object_groups.h"
#include "formats/status.h"

namespace tellix {

enum class ValidationScheme { LeaveOneOut, KFold };

inline constexpr int kDefaultFolds = 10;

struct ValidationPlan {
  ValidationScheme scheme = ValidationScheme::LeaveOneOut;
  int folds = kDefaultFolds;  // k-fold only
  int repeats = 1;            // k-fold only: each repeat draws its folds afresh
  std::uint64_t seed = 1;
};

// Each object's fold (0 ... folds - 1) in repeat `repeat`: every group's
// objects shuffled and dealt to the folds in turn, one group after the
// other, so that each fold holds the groups in about their proportions.
std::vector<int> StratifiedFolds(const ObjectGroups& groups, int folds, std::uint64_t seed,
                                 int repeat);

struct NestedAccuracy {
  int components = 0;                   // K, the scores PC1 ... PCK classified on
  std::vector<Classification> repeats;  // one classification of every object per repeat
  Eigen::MatrixXi confusion;            // summed over the repeats
  double mean = 0, low = 0, high = 0;   // of the repeats' accuracies
};

// `analysed` holds one object per row, its analysed coefficients;
// `correlation` refits on their correlation matrix. One result per count
// of `components` (each in 1 ... P). Refused, naming the fold, when a
// fold's training objects cannot be analysed on as many scores.
Result<std::vector<NestedAccuracy>> ValidateNested(const Eigen::MatrixXd& analysed,
                                                   bool correlation, const ObjectGroups& groups,
                                                   const std::vector<int>& components,
                                                   const ValidationPlan& plan);

}  // namespace tellix
