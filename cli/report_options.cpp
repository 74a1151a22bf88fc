/*
 * Describes the report command as data: the option table is bound into a spec together with
 * RunReport, so code holding the spec can parse, list and run the command without knowing it.
 */
#include "cli/command_list.h"
#include "cli/report_command.h"

namespace tellix {
namespace {

const OptionSpec kOptions[] = {
    {"-o", true, "OUT.txt", "the report to write", "", "txt"},
    {"--blocks", true, "info,mean,std,matrix,eigenvalues,eigenvectors",
     "the blocks of the report, comma-separated", "those the report dialog ticks"},
};

}  // namespace

const CommandSpec kReportSpec = {
    .name = "report",
    .operands = "RESULT.pcr -o OUT.txt",
    .operandFiles = "pcr",
    .summary = "the text report of a PCA result",
    .options = kOptions,
    .run = RunReport,
};

}  // namespace tellix
