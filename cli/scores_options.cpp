/*
 * Binds the name scores to RunScores, its operand kinds and its options, the table from which
 * RunScores parses its arguments.
 */
#include "cli/command_list.h"
#include "cli/csv_option.h"
#include "cli/scores_command.h"

namespace tellix {
namespace {

// The flag after each name says whether a value follows, as OUT.pcs after -o.
const OptionSpec kOptions[] = {
    {"-o", true, "OUT.pcs", "the score file to write", "", "pcs"},
    {"--components", true, "C", "the principal components scored", "the effective components"},
    {"--standardised", false, "",
     "the scores of the standardised coefficients (a correlation result)"},
    kCsvOption,
};

}  // namespace

const CommandSpec kScoresSpec = {
    .name = "scores",
    .operands = "IN.nef RESULT.pcr -o OUT.pcs",
    .operandFiles = "nef|pcr",
    .summary = "each object's scores on the principal components",
    .options = kOptions,
    .run = RunScores,
};

}  // namespace tellix
