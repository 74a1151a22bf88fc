/*
 * Describes the harmonics command for the command list and ties it to the function that runs it.
 */
#include "cli/command_list.h"
#include "cli/harmonics_command.h"

namespace tellix {
namespace {

// ParseOptions passes its own defaults and limits, so a change there has to be repeated in these
// texts.
const OptionSpec kOptions[] = {
    {"--power", true, "P", "the share of the outline's power to reach, 0 to 1", "0.99"},
    {"--max", true, "N", "the most harmonics fitted, 1 to 99", "40"},
    {"--csv", true, "OUT.csv", "write each object's harmonics needed to a table", "", "csv"},
    {"--max-codes", true, "K", "the most chain codes a record may hold", "9999"},
};

}  // namespace

const CommandSpec kHarmonicsSpec = {
    .name = "harmonics",
    .operands = "IN.chc",
    .operandFiles = "chc",
    .summary = "how many harmonics the outlines of a chain code file need",
    .options = kOptions,
    .run = RunHarmonics,
};

}  // namespace tellix
