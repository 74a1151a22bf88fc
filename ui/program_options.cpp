/*
 * Keeps the command-line texts of the window programs as constant records and answers the options
 * that need no window. AnswerHelpOrVersion scans the arguments and, on a match, prints through
 * WriteProgramHelp or VersionLine. Its result tells the caller whether to exit with that status or
 * go on and open the program. WindowPrograms offers the same records as one list.
 */
#include "ui/program_options.h"

#include <string_view>

#include "tellix_version.h"

namespace tellix {

const WindowProgramSpec kRimtraceProgram = {
    "rimtrace", "", "",
    "trace the objects of a batch of images into a chain code file, step by step",
    "Shows each image through the steps of the chain coder (channel, threshold,\n"
    "filters, labels, scale) and appends one chain code record per object to a .chc file.\n"};
const WindowProgramSpec kHarmonexProgram = {
    "harmonex", "[FILE.chc]", "chc",
    "convert chain codes into normalised elliptic Fourier descriptors, object by object",
    "Opens FILE.chc, when given, in its start-up dialog, computes each object's\n"
    "descriptors, shows the outline and its reconstruction and writes the objects\n"
    "kept to a .nef file.\n"};
const WindowProgramSpec kStepploProgram = {
    "stepplo", "[FILE.chc]", "chc", "show the outlines of a chain code file, one at a time",
    "Draws each object of FILE.chc, when given, in an animated trace.\n"};
const WindowProgramSpec kOrbiskProgram = {
    "orbisk", "[FILE.nef]", "nef",
    "show the outlines of a NEF file reconstructed from their descriptors",
    "Draws each object of FILE.nef, when given, in an animated trace.\n"};
const WindowProgramSpec kTavoroProgram = {
    "tavoro", "[FILE.nef|FILE.pcr]", "nef|pcr",
    "principal component analysis of a NEF file, with its scores and contours",
    "Opens FILE.nef for an analysis, or shows the PCA result FILE.pcr, when given.\n"};
const WindowProgramSpec kPagetteProgram = {"pagette", "[FILE.pcc]", "pcc",
                                           "lay out and print the contours of principal components",
                                           "Opens FILE.pcc, when given, and shows its pages.\n"};

std::span<const WindowProgramSpec* const> WindowPrograms() {
  // Static because the returned span only points at this array, which has to outlive the call.
  static const WindowProgramSpec* const kPrograms[] = {
      &kRimtraceProgram, &kHarmonexProgram, &kStepploProgram,
      &kOrbiskProgram,   &kTavoroProgram,   &kPagetteProgram,
  };
  return kPrograms;
}

// Empty `operands` drop their space too, as in "usage: rimtrace [QT_OPTION]..."; the first
// character is read, so the pointer must not be null. The description ends its own last line, so
// the newline before "options:" leaves a blank one.
void WriteProgramHelp(const WindowProgramSpec& cmd, std::ostream& out) {
  out << "usage: " << cmd.name << (*cmd.operands ? " " : "") << cmd.operands << " [QT_OPTION]...\n"
      << "       " << cmd.name << " --help | --version\n"
      << cmd.summary << "\n\n"
      << cmd.description << "\noptions:\n"
      << "  -h, --help     print this help and exit\n"
      << "  --version      print the version and exit\n"
      << "  QT_OPTION      an option of Qt's, as -platform offscreen\n";
}

std::string VersionLine(const char* program) {
  return std::string(program) + " " + kVersionText;
}

// The first match wins: `pagette a.pcc --version --help` prints only the version. Other arguments,
// files or Qt options, are passed over.
std::optional<int> AnswerHelpOrVersion(const WindowProgramSpec& cmd, int argc, char** argv,
                                       std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Whatever follows "--" is an operand, so a file named --help there prints no help.
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      WriteProgramHelp(cmd, out);
      return 0;
    }
    if (arg == "--version") {
      out << VersionLine(cmd.name) << "\n";
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace tellix
