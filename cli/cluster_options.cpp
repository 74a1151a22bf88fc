/*
 * Declares the cluster command's operands and options as constant data for its parser and its
 * help.
 */
#include "cli/command_list.h"
#include "cli/group_option.h"

namespace tellix {
namespace {

// The defaults here are only words for the help; RunCluster sets the values it uses itself, so a
// changed default must be changed in both places.
const OptionSpec kOptions[] = {
    {"-o", true, "OUT.pdf|OUT.svg|OUT.png", "the dendrogram to write", "", "pdf|svg|png"},
    {"--pcs", true, "K", "cluster on the first K scores", "all the file holds"},
    {"--method", true, "ward|average|complete", "the linkage; ward is R's hclust method ward.D2",
     "ward"},
    {"--k", true, "N", "cut the tree into N clusters"},
    {"--csv", true, "OUT.csv", "write each object's cluster to a table (needs --k)", "", "csv"},
    kGroupsOption,
    kTableOption,
    kFactorOption,
};

}  // namespace

const CommandSpec kClusterSpec = {
    .name = "cluster",
    .operands = "SCORES.pcs -o OUT",
    .operandFiles = "pcs",
    .summary = "a dendrogram of the objects clustered on their scores",
    .options = kOptions,
};

}  // namespace tellix
