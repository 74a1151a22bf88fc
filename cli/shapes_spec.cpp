/*
 * Describes the shapes command as data: a table with the picture and the shared grouping options,
 * and the spec that points to it.
 */
#include "cli/command_specs.h"
#include "cli/group_option.h"

namespace tellix {
namespace {

const OptionSpec kOptions[] = {
    {"-o", true, "OUT.pdf|OUT.svg|OUT.png", "the picture to write", "", "pdf|svg|png"},
    kGroupsOption,
    kTableOption,
    kFactorOption,
};

}  // namespace

const CommandSpec kShapesSpec = {
    .name = "shapes",
    .operands = "IN.nef -o OUT",
    .operandFiles = "nef",
    .summary = "each group's mean shape drawn from a NEF file",
    .options = kOptions,
};

}  // namespace tellix
