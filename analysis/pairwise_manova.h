// Which pairs of groups differ: the MANOVA test of every pair on its own
// objects, with the permutation p-values adjusted for the number of pairs.
#pragma once

#include <Eigen/Dense>
#include <optional>
#include <string>
#include <vector>

#include "analysis/manova_test.h"

namespace tellix {

struct PairTest {
  int first = 0, second = 0;  // group indices, first < second
  // Empty, with `refusal` set, when the two groups cannot be tested on
  // their own (too few objects for the variables).
  std::optional<ManovaTest> test;
  std::string refusal;
  double pHolm = 1, pBonferroni = 1;  // of the permutation p
};

// Pairs in the order (0, 1), (0, 2), ... (1, 2), ...; the adjustments run
// over the pairs tested. `data` as TestManova takes it.
std::vector<PairTest> TestPairs(const Eigen::MatrixXd& data, const ObjectGroups& groups,
                                ManovaStatistic statistic, int permutations, std::uint64_t seed);

}  // namespace tellix
