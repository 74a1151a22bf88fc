/*
 * Deals the objects to folds, then for each fold fits a PCA and one linear rule per component
 * count on the remaining objects and classifies those left out. The results build up in one shared
 * list of runs: each repeat first appends an empty classification to every run, and each fold then
 * records its own objects there, so a classification is whole only after the last fold. The
 * summary over the repeats comes last. The first fold that fails ends the validation without a
 * result.
 */
#include "analysis/nested_validation.h"

#include <algorithm>

#include "analysis/linear_classifier.h"
#include "analysis/posteriors.h"
#include "analysis/refitted_components.h"
#include "analysis/split_mix.h"

namespace tellix {
namespace {

Eigen::MatrixXd Rows(const Eigen::MatrixXd& data, const std::vector<Eigen::Index>& rows) {
  Eigen::MatrixXd selected(static_cast<Eigen::Index>(rows.size()), data.cols());
  for (std::size_t r = 0; r < rows.size(); ++r)
    selected.row(static_cast<Eigen::Index>(r)) = data.row(rows[r]);
  return selected;
}

// Classifies the objects of `fold` into every classification of `runs`
// (one per component count). Refused, naming the fold, when it cannot.
Status ClassifyFold(const Eigen::MatrixXd& analysed, bool correlation, const ObjectGroups& groups,
                    const std::vector<int>& fold, int which, std::vector<NestedAccuracy>& runs) {
  std::vector<Eigen::Index> training, testing;
  std::vector<int> trainingGroups;
  for (Eigen::Index i = 0; i < analysed.rows(); ++i)
    if (fold[static_cast<std::size_t>(i)] == which) {
      testing.push_back(i);
    } else {
      training.push_back(i);
      trainingGroups.push_back(groups.group[static_cast<std::size_t>(i)]);
    }
  // With more folds than objects some stay empty: 8 objects dealt to 10 folds leave the last two
  // without any. They have nothing to classify, so no model is fitted for them.
  if (testing.empty()) return Status();
  const std::string where = "fold " + std::to_string(which + 1) + " (training on " +
                            std::to_string(training.size()) + " objects)";
  const auto fit = FitComponents(Rows(analysed, training), correlation);
  if (!fit)
    return Status(StatusCode::Refused, "the PCA cannot be fitted on its training objects")
        .In(where);
  // One PCA and one projection serve every run. For counts of 2 and 4 the scores are computed on 4
  // components, and the run on 2 takes their first two columns.
  const int most = std::max_element(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
                     return a.components < b.components;
                   })->components;
  const Eigen::MatrixXd trainingScores = ProjectRows(*fit, Rows(analysed, training), most);
  const Eigen::MatrixXd testScores = ProjectRows(*fit, Rows(analysed, testing), most);
  for (NestedAccuracy& run : runs) {
    const int k = run.components;
    const auto classifier =
        FitLinearClassifier(trainingScores.leftCols(k), trainingGroups, groups.count());
    if (!classifier)
      return Status(StatusCode::Refused,
                    "on " + std::to_string(k) + " scores: " + kDependentScoresText)
          .In(where);
    for (std::size_t t = 0; t < testing.size(); ++t) {
      // Row t of the test scores belongs to object testing[t], because Rows keeps the order of its
      // list; the result is recorded under the object's index in the whole sample.
      const Eigen::Index i = testing[t];
      run.repeats.back().Record(
          i, groups.group[static_cast<std::size_t>(i)],
          ClassifyObject(*classifier,
                         testScores.row(static_cast<Eigen::Index>(t)).head(k).transpose()));
    }
  }
  return Status();
}

}  // namespace

std::vector<int> StratifiedFolds(const ObjectGroups& groups, int folds, std::uint64_t seed,
                                 int repeat) {
  // The stream depends on seed and repeat alone, so the same pair gives the same folds again.
  SplitMix random = SplitMix::ForDraw(seed, static_cast<std::uint64_t>(repeat));
  std::vector<int> fold(groups.group.size());
  // The counter runs on from group to group instead of restarting. With groups of nine and four
  // folds, the first group's odd object falls to fold 0, the second's to fold 1 and the third's to
  // fold 2; restarting would pile them all on fold 0.
  int next = 0;
  for (int g = 0; g < groups.count(); ++g) {
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < groups.group.size(); ++i)
      if (groups.group[i] == g) members.push_back(i);
    random.Shuffle(members);
    for (std::size_t i : members) fold[i] = next++ % folds;
  }
  return fold;
}

Result<std::vector<NestedAccuracy>> ValidateNested(const Eigen::MatrixXd& analysed,
                                                   bool correlation, const ObjectGroups& groups,
                                                   const std::vector<int>& components,
                                                   const ValidationPlan& plan) {
  const Eigen::Index n = analysed.rows();
  const bool leaveOneOut = plan.scheme == ValidationScheme::LeaveOneOut;
  // Leaving one out involves no random draw, so a second repeat would only reproduce the first;
  // the plan's folds and repeats are ignored.
  const int repeats = leaveOneOut ? 1 : plan.repeats;
  const int folds = leaveOneOut ? static_cast<int>(n) : plan.folds;
  std::vector<NestedAccuracy> runs(components.size());
  for (std::size_t c = 0; c < components.size(); ++c) runs[c].components = components[c];
  for (int r = 0; r < repeats; ++r) {
    std::vector<int> fold(static_cast<std::size_t>(n));
    if (leaveOneOut)
      for (Eigen::Index i = 0; i < n; ++i) fold[static_cast<std::size_t>(i)] = static_cast<int>(i);
    else
      fold = StratifiedFolds(groups, folds, plan.seed, r);
    for (NestedAccuracy& run : runs)
      run.repeats.push_back(Classification::Empty(n, groups.count()));
    for (int f = 0; f < folds; ++f)
      if (Status fit = ClassifyFold(analysed, correlation, groups, fold, f, runs); !fit.ok())
        return fit;
  }
  for (NestedAccuracy& run : runs) {
    run.confusion = Eigen::MatrixXi::Zero(groups.count(), groups.count());
    // Starting from the opposite ends of the accuracy range lets the first repeat replace both.
    run.low = 1, run.high = 0;
    for (const Classification& c : run.repeats) {
      run.confusion += c.confusion;
      run.mean += c.accuracy / double(run.repeats.size());
      run.low = std::min(run.low, c.accuracy);
      run.high = std::max(run.high, c.accuracy);
    }
  }
  return runs;
}

}  // namespace tellix
