// What the discriminate command prints and writes of the pairwise tests:
// one line per pair of groups with the statistic, its F approximation's p,
// its permutation p and that p adjusted by Holm's and Bonferroni's methods.
#pragma once

#include <ostream>
#include <vector>

#include "analysis/pairwise_manova.h"

namespace tellix {

void WritePairwiseTable(std::ostream& out, const std::vector<PairTest>& pairs,
                        const ObjectGroups& groups, ManovaStatistic statistic, int permutations,
                        std::uint64_t seed);

// "first,second,objects,statistic,value,F,df1,df2,p_F,p_permutation,p_holm,
// p_bonferroni"; a pair not tested has its reason in the value column and
// the rest empty.
void WritePairwiseCsv(std::ostream& out, const std::vector<PairTest>& pairs,
                      const ObjectGroups& groups, ManovaStatistic statistic);

}  // namespace tellix
