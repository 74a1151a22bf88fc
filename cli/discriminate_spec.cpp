/*
 * Declares the discriminate command for a score file as its one operand, with a short option table
 * and RunDiscriminate as the function to run.
 */
#include "cli/command_specs.h"
#include "cli/discriminate_command.h"
#include "cli/group_option.h"

namespace tellix {
namespace {

// The seed is described for the permutations alone, as no fold options are listed here.
const OptionSpec kOptions[] = {
    kGroupsOption,
    kTableOption,
    kFactorOption,
    {"--pcs", true, "K", "analyse the first K scores", "all the file holds"},
    {"--permutations", true, "R", "permutations of the groups' test, 0 to 1000000", "999"},
    {"--seed", true, "S", "the seed of the permutations", "1"},
    {"--csv", true, "OUT.csv", "write each object's group probabilities to a table", "", "csv"},
};

}  // namespace

const CommandSpec kDiscriminateSpec = {
    .name = "discriminate",
    .operands = "SCORES.pcs",
    .operandFiles = "pcs",
    .summary = "how well the scores tell the groups apart",
    .options = kOptions,
    .run = RunDiscriminate,
};

}  // namespace tellix
