// tellix discriminate IN.nef RESULT.pcr [--validate loo|kfold|resubstitution-loo]
//                     [--folds K] [--repeats R] [--pcs K | --pcs-range A:B] ...
// tellix discriminate SCORES.pcs ...
//
// Linear discriminant analysis of the groups of a sample on its first K
// principal component scores. From a NEF file and its PCA result the
// classification is cross-validated nested: the PCA refitted, with the
// result's coefficients and method, on each fold's training objects. From
// a score file only the leave-one-out that is not nested can be run. Then
// the discriminant axes, the four MANOVA statistics with a permutation
// test of one, and with --pairwise the tests of every pair of groups.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "discriminate"). Returns the
// exit status: 0 done, 1 the analysis failed or was refused, 2 a usage error.
int RunDiscriminate(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
