/*
 * Declares the discriminate command for both of its operand forms, a NEF file with its PCA result
 * or a score file, and ties the option table to RunDiscriminate. That function parses its
 * arguments against this same spec, so an option it reads has to be listed in the table.
 */
#include "cli/command_list.h"
#include "cli/discriminate_command.h"
#include "cli/group_option.h"

namespace tellix {
namespace {

// Defaults and ranges here are help text; the values in force are set where RunDiscriminate reads
// each option, so change both together. The 10 folds, for example, are lowered there when there
// are fewer objects. --pairwise takes no value, hence its false and empty placeholder.
const OptionSpec kOptions[] = {
    kGroupsOption,
    kTableOption,
    kFactorOption,
    {"--validate", true, "loo|kfold|resubstitution-loo",
     "how to validate; loo and kfold refit the PCA on each fold",
     "loo from a NEF file, resubstitution-loo from a score file"},
    {"--folds", true, "K", "the folds of --validate kfold, 2 to the objects", "10"},
    {"--repeats", true, "R", "repeats of --validate kfold, each with folds drawn afresh", "1"},
    {"--pcs", true, "K", "analyse the first K scores",
     "the effective components, or all a score file holds"},
    {"--pcs-range", true, "A:B", "print the validated accuracy on A to B components"},
    {"--test", true, "pillai|wilks|hotelling-lawley|roy", "the statistic of the permutation test",
     "pillai"},
    {"--permutations", true, "R", "permutations of the groups' test, 0 to 1000000", "999"},
    {"--seed", true, "S", "the seed of the permutations and the folds", "1"},
    {"--pairwise", false, "", "test every pair of groups, with Holm's and Bonferroni's p"},
    {"--pairwise-csv", true, "OUT.csv", "write the pairwise tests to a table (and run them)", "",
     "csv"},
    {"--csv", true, "OUT.csv",
     "write each object's group probabilities (with --pcs-range the accuracies) to a table", "",
     "csv"},
};

}  // namespace

// The description explains why the default of --validate depends on the operands.
const CommandSpec kDiscriminateSpec = {
    .name = "discriminate",
    .operands = "IN.nef RESULT.pcr | SCORES.pcs",
    .operandFiles = "nef|pcr|pcs",
    .summary = "how well the scores tell the groups apart",
    .description =
        "From a NEF file and its PCA result the classification is validated nested: the\n"
        "PCA is refitted, with the result's coefficients and method, on each fold's\n"
        "training objects. A score file allows only the leave-one-out that is not nested.\n",
    .options = kOptions,
    .run = RunDiscriminate,
};

}  // namespace tellix
