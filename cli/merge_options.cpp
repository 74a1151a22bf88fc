/*
 * Declares the merge command as data: its name, operand text, help line and one option, -o, with
 * RunMerge as the function that does the work.
 */
#include "cli/command_list.h"
#include "cli/merge_command.h"

namespace tellix {
namespace {

const OptionSpec kOptions[] = {
    {"-o", true, "OUT", "the merged file to write, of the inputs' kind", "", "chc|nef"},
};

}  // namespace

const CommandSpec kMergeSpec = {
    .name = "merge",
    .operands = "IN... -o OUT",
    .operandFiles = "chc|nef",
    .summary = "join chain code or NEF files, in the order given",
    .options = kOptions,
    .run = RunMerge,
};

}  // namespace tellix
