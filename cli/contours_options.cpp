/*
 * Describes the contours command as data, joining its operand text, option table and one-line
 * summary to RunContours.
 */
#include "cli/command_list.h"
#include "cli/contours_command.h"

namespace tellix {
namespace {

// The flag after the name says whether the option takes a value: --standardised has false and an
// empty value name.
const OptionSpec kOptions[] = {
    {"-o", true, "OUT.pcc", "the contour file to write", "", "pcc"},
    {"--components", true, "C", "the principal components drawn", "the effective components"},
    {"--standardised", false, "",
     "moves scaled back from the standardised coefficients (a correlation result)"},
};

}  // namespace

const CommandSpec kContoursSpec = {
    .name = "contours",
    .operands = "RESULT.pcr -o OUT.pcc",
    .operandFiles = "pcr",
    .summary = "the mean shape and each component's contours of a PCA result",
    .options = kOptions,
    .run = RunContours,
};

}  // namespace tellix
