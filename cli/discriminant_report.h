// What the discriminate command prints: the groups, the leave-one-out
// classification with its confusion table, the discriminant axes and the
// MANOVA test; and its table of posterior probabilities per object.
#pragma once

#include <ostream>
#include <string>

#include "analysis/discriminant_analysis.h"
#include "analysis/pillai_test.h"
#include "analysis/score_table.h"

namespace tellix {

struct DiscriminantReport {
  const ScoreTable& scores;
  const ObjectGroups& groups;
  int components;  // K, the scores PC1 ... PCK analysed
  const DiscriminantResult& result;
  const PillaiResult& test;
  std::uint64_t seed;
};

void WriteDiscriminantReport(std::ostream& out, const DiscriminantReport& report);

// One line per object: its name, its group, the group it is predicted to,
// and its posterior probability of each group, separated by commas.
void WritePosteriorTable(std::ostream& out, const DiscriminantReport& report);

}  // namespace tellix
