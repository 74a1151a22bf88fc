/*
 * Describes the shapes command as data, with its options, band and table included, and the spec
 * that ties them to its name and operands.
 */
#include "cli/command_list.h"
#include "cli/group_option.h"

namespace tellix {
namespace {

// The "1" of --seed matches the default that RunShapes passes to IntValue; change both together.
const OptionSpec kOptions[] = {
    {"-o", true, "OUT.pdf|OUT.svg|OUT.png", "the picture to write", "", "pdf|svg|png"},
    kGroupsOption,
    kTableOption,
    kFactorOption,
    {"--bootstrap", true, "R",
     "draw a band holding 95 % of R resampled means at each point of the outline"},
    {"--seed", true, "S", "the seed of the resampling", "1"},
    {"--csv", true, "OUT.csv", "write each mean outline's points (and its band) to a table", "",
     "csv"},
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
