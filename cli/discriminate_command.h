// tellix discriminate SCORES.pcs [--groups PATTERN] [--pcs K]
//                    [--permutations R] [--seed S] [--csv OUT.csv]
//
// Linear discriminant analysis of the groups of a score file on its first
// K scores: leave-one-out classification, the discriminant axes and the
// MANOVA test by Pillai's trace with a permutation p-value.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "discriminate"). Returns the
// exit status: 0 done, 1 the analysis failed or was refused, 2 a usage error.
int RunDiscriminate(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
