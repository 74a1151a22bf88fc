/*
 * Describes the pca command: its options and the spec that ties them to RunPca, which uses the
 * same spec to parse its arguments and report failures.
 */
#include "cli/command_list.h"
#include "cli/csv_option.h"
#include "cli/pca_command.h"

namespace tellix {
namespace {

// kCsvOption comes from a shared header, so its wording is the same wherever it is listed.
const OptionSpec kOptions[] = {
    {"-o", true, "OUT.pcr", "the result file to write", "", "pcr"},
    {"--harmonics", true, "H", "analyse the first H harmonics", "all of the file's"},
    {"--coefficients", true, "abcd", "the coefficients analysed, letters of abcd", "abcd"},
    {"--correlation", false, "", "analyse the correlation matrix", "the covariance matrix"},
    kCsvOption,
};

}  // namespace

const CommandSpec kPcaSpec = {
    .name = "pca",
    .operands = "IN.nef -o OUT.pcr",
    .operandFiles = "nef",
    .summary = "principal components of the descriptors of a NEF file",
    .options = kOptions,
    .run = RunPca,
};

}  // namespace tellix
