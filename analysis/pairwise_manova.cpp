/*
 * Runs one MANOVA per pair of groups on a sample cut down to those two groups. TestPairs first
 * asks DiscriminantRefusal whether the pair can be tested and records either the message or the
 * result. The adjustments wait until all pairs are done, since they depend on how many were
 * tested.
 */
#include "analysis/pairwise_manova.h"

#include "analysis/discriminant_analysis.h"
#include "analysis/p_adjustment.h"

namespace tellix {
namespace {

// The objects of two groups as a sample of their own.
struct PairSample {
  Eigen::MatrixXd data;
  ObjectGroups groups;
};

PairSample SampleOf(const Eigen::MatrixXd& data, const ObjectGroups& groups, int a, int b) {
  PairSample pair;
  pair.groups.labels = {groups.labels[a], groups.labels[b]};
  pair.groups.sizes = {groups.sizes[a], groups.sizes[b]};
  pair.data.resize(groups.sizes[a] + groups.sizes[b], data.cols());
  Eigen::Index row = 0;
  // Rows keep their order, and groups a and b are renumbered 0 and 1 to match the labels and sizes
  // above. The sizes must agree with the group indices, as they fix the number of rows to fill.
  for (Eigen::Index i = 0; i < data.rows(); ++i) {
    const int g = groups.group[i];
    if (g != a && g != b) continue;
    pair.data.row(row++) = data.row(i);
    pair.groups.group.push_back(g == a ? 0 : 1);
  }
  return pair;
}

}  // namespace

std::vector<PairTest> TestPairs(const Eigen::MatrixXd& data, const ObjectGroups& groups,
                                ManovaStatistic statistic, int permutations, std::uint64_t seed) {
  std::vector<PairTest> pairs;
  std::vector<double> p;
  for (int a = 0; a < groups.count(); ++a)
    for (int b = a + 1; b < groups.count(); ++b) {
      PairTest pair;
      pair.first = a, pair.second = b;
      const PairSample sample = SampleOf(data, groups, a, b);
      const Status refusal = DiscriminantRefusal(static_cast<int>(sample.data.rows()),
                                                 static_cast<int>(data.cols()), sample.groups);
      if (!refusal.ok()) {
        pair.refusal = refusal.message();
      } else {
        // Every pair gets the same seed, so its result does not depend on which pairs came before.
        pair.test = TestManova(sample.data, sample.groups, statistic, permutations, seed);
        p.push_back(pair.test->pPermutation);
      }
      pairs.push_back(std::move(pair));
    }
  const std::vector<double> holm = HolmAdjusted(p), bonferroni = BonferroniAdjusted(p);
  std::size_t tested = 0;
  // p holds tested pairs only, so a separate counter matches them up; refused pairs keep their
  // default of 1.
  for (PairTest& pair : pairs)
    if (pair.test) {
      pair.pHolm = holm[tested];
      pair.pBonferroni = bonferroni[tested++];
    }
  return pairs;
}

}  // namespace tellix
