// What the discriminate command prints of one analysis: the sample, a
// classification's confusion table, the discriminant axes and the MANOVA
// tests; and the table of posterior probabilities per object.
#pragma once

#include <Eigen/Dense>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/classification.h"
#include "analysis/discriminant_analysis.h"
#include "analysis/manova_test.h"

namespace tellix {

// "36 objects in 3 groups, on the scores PC1 to PC9: ovate 12, lobed 12, thin 12".
void WriteSampleLine(std::ostream& out, const ObjectGroups& groups, int components);

// "(naming every object after the largest group: 0.333)".
std::string ChanceText(const ObjectGroups& groups);

// Rows the true groups, columns the predicted, and each group's share right.
void WriteConfusion(std::ostream& out, const ObjectGroups& groups,
                    const Eigen::MatrixXi& confusion);

void WriteDiscriminantAxes(std::ostream& out, const DiscriminantResult& result);

// The four statistics with their F approximations, and the permutation test
// when it was drawn.
void WriteManova(std::ostream& out, const ManovaTest& test, std::uint64_t seed);

// One line per object: its name, its group, the group it is predicted to,
// and its posterior probability of each group, separated by commas.
void WritePosteriorTable(std::ostream& out, const std::vector<std::string>& names,
                         const ObjectGroups& groups, const Classification& classification);

}  // namespace tellix
