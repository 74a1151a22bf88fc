/*
 * Describes the command line of tellix efa as data: a table of options, and the CommandSpec that
 * joins it to the help texts and to RunEfa. Nothing is parsed or checked here, so a changed range
 * or default must agree with the code that reads the option.
 */
#include "cli/command_list.h"
#include "cli/csv_option.h"
#include "cli/efa_command.h"

namespace tellix {
namespace {

// Each row gives the option, whether it takes a value, the value's placeholder, the help text and
// the default. Some defaults are phrases, as "stop at it", so the column is text to show and not a
// value to parse.
const OptionSpec kOptions[] = {
    {"-o", true, "OUT.nef", "the NEF file to write", "", "nef"},
    {"--harmonics", true, "N", "harmonics of each outline, 1 to 99", "20"},
    {"--method", true, "first|radius",
     "normalise by the first harmonic's ellipse or the longest radius", "first"},
    {"--half-turn", false, "", "turn each outline by half a turn after normalising"},
    {"--max-codes", true, "K", "the most chain codes a record may hold", "9999"},
    {"--keep-going", false, "", "skip a record that cannot be converted", "stop at it"},
    {"--jobs", true, "N", "records converted at once", "every core it may run on"},
    kCsvOption,
    {"--report-ambiguous", false, "", "list the objects whose first ellipse is nearly a circle"},
    {"--ratio", true, "R", "with --report-ambiguous: the axis ratio above which, 0 to 1", "0.9"},
};

}  // namespace

// Designated initialisers must keep the order in which CommandSpec declares its members.
const CommandSpec kEfaSpec = {
    .name = "efa",
    .operands = "IN.chc|IN.csv|IN.tps|IN.txt... -o OUT.nef",
    .operandFiles = "chc|csv|tps|txt",
    .summary = "normalised elliptic Fourier descriptors of chain codes or outline coordinates",
    .description =
        "Outlines as coordinates: a CSV table name,x,y (one row per point in outline\n"
        "order), tpsDig files (each specimen's OUTLINES=, else its LM= points; SCALE=\n"
        "applied; named by ID=, else IMAGE=), or ImageJ XY files (one outline each, named\n"
        "by the file, y turned up). A last point equal to the first closes the outline;\n"
        "outlines that touch themselves or have fewer than three points are refused.\n",
    .options = kOptions,
    .run = RunEfa,
};

}  // namespace tellix
