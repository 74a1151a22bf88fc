/*
 * Describes the pages command as two constants: a table of its options and a spec that takes that
 * table in along with the name, operands and summary.
 */
#include "cli/command_list.h"

namespace tellix {
namespace {

const OptionSpec kOptions[] = {
    {"-o", true, "OUT.pdf|OUT.svg", "the pages to write; an SVG file per page", "", "pdf|svg"},
    {"--per-page", true, "N", "components per page", "5"},
    {"--arrange", true, "row|column", "how a component's contours stand on the page", "row"},
    {"--kinds", true, "overlapped,minus,mean,plus", "the contours drawn, comma-separated",
     "all four"},
    {"--png", true, "DIR", "also write each page as a PNG picture into DIR", "", "/"},
    {"--dpi", true, "N", "the PNG pictures' resolution, 10 to 2400", "300"},
};

}  // namespace

// No .run is named here, unlike in kPcaSpec, so that member keeps its default.
const CommandSpec kPagesSpec = {
    .name = "pages",
    .operands = "IN.pcc -o OUT",
    .operandFiles = "pcc",
    .summary = "the contour pages of a contour file, as PDF or SVG",
    .options = kOptions,
};

}  // namespace tellix
