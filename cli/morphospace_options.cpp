/*
 * Declares the morphospace command's options and help text as data. The hull default given for
 * --regions has to agree with the fallback in RegionOption, which applies its own value when the
 * option is absent.
 */
#include "cli/command_list.h"
#include "cli/group_option.h"

namespace tellix {
namespace {

const OptionSpec kOptions[] = {
    {"-o", true, "OUT.pdf|OUT.svg|OUT.png", "the plot to write", "", "pdf|svg|png"},
    {"--pcs", true, "I,J", "the two components on the axes", "1,2"},
    kGroupsOption,
    kTableOption,
    kFactorOption,
    {"--regions", true, "hull|ellipse|none", "what marks each group's region", "hull"},
};

}  // namespace

const CommandSpec kMorphospaceSpec = {
    .name = "morphospace",
    .operands = "RESULT.pcr SCORES.pcs -o OUT",
    .operandFiles = "pcr|pcs",
    .summary = "a plot of the objects' scores with the shapes along the axes",
    .options = kOptions,
};

}  // namespace tellix
