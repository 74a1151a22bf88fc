/*
 * Declares the command line of `tellix run` as data: the options it takes itself, those it hands
 * on to the commands of its stages, and the help text, joined in kRunSpec. A forwarded row holds
 * the option as the user writes it, the command that receives it and the name it has there, so one
 * option can reach several stages or change its name on the way.
 */
#include "cli/command_list.h"
#include "cli/group_option.h"

namespace tellix {
namespace {

// The rows are filled by position: name, whether a value follows, the value's placeholder, the
// help text, then a note on the default or condition. Trailing fields may be left out, but "-o"
// needs its empty note to reach the last one.
const OptionSpec kOptions[] = {
    {"-o", true, "OUT_DIR", "the folder the files are written into", "", "/"},
    {"--name", true, "NAME", "the files' name before the extension", "the image folder's name"},
    kTableOption,
    kFactorOption,
    kGroupsOption,
    {"--morphospace", false, "", "also plot the scores on PC1 and PC2 with the groups"},
    {"--shapes", false, "", "also draw each group's mean shape"},
    {"--standardised", false, "",
     "the scores and contours of the standardised coefficients (with --correlation)",
     "with --correlation"},
};

// An option has one row for each stage it reaches: --jobs 2 goes to both kTraceSpec and kEfaSpec,
// and --csv to three stages. Since --harmonics already belongs to kEfaSpec, the harmonics of
// kPcaSpec are set with --analysed-harmonics, which arrives there as --harmonics.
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
    {"--recursive", &kTraceSpec, "--recursive"},
    {"--separate", &kTraceSpec, "--separate"},
    {"--jobs", &kTraceSpec, "--jobs"},
    {"--memory", &kTraceSpec, "--memory"},
    {"--max-pixels", &kTraceSpec, "--max-pixels"},
    {"--jobs", &kEfaSpec, "--jobs"},
    {"--harmonics", &kEfaSpec, "--harmonics"},
    {"--method", &kEfaSpec, "--method"},
    {"--half-turn", &kEfaSpec, "--half-turn"},
    {"--max-codes", &kEfaSpec, "--max-codes"},
    {"--csv", &kEfaSpec, "--csv"},
    {"--csv", &kPcaSpec, "--csv"},
    {"--csv", &kScoresSpec, "--csv"},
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

// The designated initialisers must keep the order in which CommandSpec declares its members. The
// description repeats the file endings and exit statuses by hand, so a change to either in the
// pipeline has to be made here too.
const CommandSpec kRunSpec = {
    .name = "run",
    .operands = "IMAGE_DIR -o OUT_DIR",
    .operandFiles = "/",
    .summary = "the whole analysis of a folder of images",
    .description =
        "Traces every image of IMAGE_DIR (with --recursive, of its subfolders too) and\n"
        "analyses the outlines: OUT_DIR/NAME.chc, .measures.csv, .nef, .pcr, .pcs, .pcc,\n"
        "the report .txt, the pages .pdf and the quality table of the images .qc.csv;\n"
        "with --recursive NAME.groups.csv, each record's folder, which gives the groups\n"
        "unless --table does; --morphospace and --shapes add NAME.morphospace.pdf and\n"
        "NAME.shapes.pdf. Every option is checked before an image is read. A record that\n"
        "cannot be converted is skipped.\n"
        "Exit status: 0 done; 1 a stage failed or too little was traced to analyse\n"
        "(the files of the stages before stay); 2 a usage mistake; 3 every file was\n"
        "written, but images (unreadable, or without objects) or records were skipped:\n"
        "the summary names each image and why.\n",
    .options = kOptions,
    .forwarded = kForwarded,
};

}  // namespace tellix
