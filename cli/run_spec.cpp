/*
 * Describes `tellix run` as data: its own two options, the options passed on to the stage
 * commands, and the help text, all tied together by kRunSpec. Nothing is computed here; the tables
 * decide which options exist and which stage gets each of them.
 */
#include "cli/command_specs.h"

namespace tellix {
namespace {

// The last field of "-o" is the same "/" that kRunSpec gives for its operand files. The empty
// string before it only holds the place of the default's note.
const OptionSpec kOptions[] = {
    {"-o", true, "OUT_DIR", "the folder the files are written into", "", "/"},
    {"--name", true, "NAME", "the files' name before the extension", "the image folder's name"},
};

// Each row reads: the option of `run`, the receiving command, the option's name there.
// --components 3 reaches both kScoresSpec and kContoursSpec, so scores and contours cover the same
// components; dropping one row would let them differ. --analysed-harmonics becomes --harmonics for
// kPcaSpec, as the plain name goes to kEfaSpec.
const ForwardedOption kForwarded[] = {
    {"--channel", &kTraceSpec, "--channel"},
    {"--objects", &kTraceSpec, "--objects"},
    {"--threshold", &kTraceSpec, "--threshold"},
    {"--open", &kTraceSpec, "--open"},
    {"--close", &kTraceSpec, "--close"},
    {"--min-size", &kTraceSpec, "--min-size"},
    {"--scale", &kTraceSpec, "--scale"},
    {"--scale-size", &kTraceSpec, "--scale-size"},
    {"--scale-default", &kTraceSpec, "--scale-default"},
    {"--scan", &kTraceSpec, "--scan"},
    {"--separate", &kTraceSpec, "--separate"},
    {"--jobs", &kTraceSpec, "--jobs"},
    {"--jobs", &kEfaSpec, "--jobs"},
    {"--harmonics", &kEfaSpec, "--harmonics"},
    {"--method", &kEfaSpec, "--method"},
    {"--half-turn", &kEfaSpec, "--half-turn"},
    {"--max-codes", &kEfaSpec, "--max-codes"},
    {"--analysed-harmonics", &kPcaSpec, "--harmonics"},
    {"--coefficients", &kPcaSpec, "--coefficients"},
    {"--correlation", &kPcaSpec, "--correlation"},
    {"--components", &kScoresSpec, "--components"},
    {"--components", &kContoursSpec, "--components"},
    {"--blocks", &kReportSpec, "--blocks"},
    {"--per-page", &kPagesSpec, "--per-page"},
    {"--arrange", &kPagesSpec, "--arrange"},
};

}  // namespace

// The members must be named in their declared order. The line breaks in the description are set by
// hand.
const CommandSpec kRunSpec = {
    .name = "run",
    .operands = "IMAGE_DIR -o OUT_DIR",
    .operandFiles = "/",
    .summary = "the whole analysis of a folder of images",
    .description =
        "Traces every image of IMAGE_DIR (not its subfolders) and analyses the outlines:\n"
        "OUT_DIR/NAME.chc, .nef, .pcr, .pcs, .pcc, the report .txt, the pages .pdf and\n"
        "the quality table of the images .qc.csv.\n"
        "A record that cannot be converted is skipped.\n"
        "Exit status: 0 done; 1 a stage failed or too little was traced to analyse\n"
        "(the files of the stages before stay); 2 a usage mistake; 3 every file was\n"
        "written, but images (unreadable, or without objects) or records were skipped:\n"
        "the summary names each image and why.\n",
    .options = kOptions,
    .forwarded = kForwarded,
};

}  // namespace tellix
