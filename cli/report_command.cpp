/*
 * Turns a PCA result file into a text report. The arguments are parsed first, with the blocks to
 * print if a list was given, then the result is read into a ResultDisplay, and only then is the
 * output opened and written. This order lets a bad option, a damaged result or an impossible block
 * end the command before the report file is touched.
 */
#include "cli/report_command.h"

#include <filesystem>

#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/input_kind.h"
#include "formats/files/replacing_file.h"
#include "pca/pca_report.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Each name on the command line is tied to the ReportChoices member it switches on, so the parser
// needs no branch per block.
const struct {
  const char* name;
  bool ReportChoices::*block;
} kBlocks[] = {
    {"info", &ReportChoices::information},
    {"mean", &ReportChoices::mean},
    {"std", &ReportChoices::std},
    {"matrix", &ReportChoices::matrix},
    {"eigenvalues", &ReportChoices::eigenvalues},
    {"eigenvectors", &ReportChoices::eigenvectors},
};

// The blocks named in a comma-separated list; Refused for an unknown name.
Result<ReportChoices> ParseBlocks(const std::string& list) {
  ReportChoices choices{false, false, false, false, false, false};
  std::size_t start = 0;
  // The end is included so that an empty name after a last comma is refused too. For "mean,std"
  // the start goes 0, 5, 9 and stops past the size of 8; with no comma left, the name runs to the
  // end of the text.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, comma - start);
    bool known = false;
    for (const auto& block : kBlocks)
      if (name == block.name) choices.*block.block = known = true;
    if (!known)
      return Status(StatusCode::Refused,
                    "--blocks takes info, mean, std, matrix, eigenvalues and eigenvectors, not \"" +
                        name + "\"");
    start = comma + 1;
  }
  return choices;
}

}  // namespace

int RunReport(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto parsed = Arguments::Parse(args, AllOptions(kReportSpec));
  if (!parsed) return ReportFailure(kReportSpec, parsed.status(), err);
  if (parsed->positional().size() != 1 || !parsed->Value("-o"))
    return UsageError(kReportSpec, "one PCA result file and -o OUT.txt are needed", err);
  std::optional<ReportChoices> chosen;
  if (const auto blocks = parsed->Value("--blocks")) {
    const auto listed = ParseBlocks(*blocks);
    if (!listed) return ReportFailure(kReportSpec, listed.status(), err);
    chosen = *listed;
  }
  const std::string& result = parsed->positional()[0];
  const std::string report = *parsed->Value("-o");
  if (!InputIsOfKind(kReportSpec, result, FileKind::PcaResult, err)) return 1;

  ResultDisplay display;
  std::string error;
  // The window names the file as its dialog does: absolute, with no "."
  // or ".." in it.
  const std::string shown = fs::absolute(result).lexically_normal().string();
  if (const Status read = ReadResultDisplay(fs::path(result), shown, display); !read.ok()) {
    err << "tellix report: " << DamagedResultMessage(result, read.message()) << "\n";
    return 1;
  }
  // The default depends on the kind of result, known only after reading, while a list given by the
  // user is taken as it stands.
  const ReportChoices choices = chosen.value_or(DefaultReportChoices(display.covariance));
  if (choices.std && !display.covariance) {
    err << "tellix report: " << result
        << " is a correlation result, which has no standard deviations to report\n";
    return 1;
  }
  ReplacingFile file(report);
  if (!file.opened().ok()) {
    err << "tellix report: " << report << ": " << file.opened().message() << "\n";
    return 1;
  }
  WritePcaReport(file.stream(), display, choices);
  // Success is printed only after Commit, as a failure to write can show up as late as here.
  if (const Status committed = file.Commit(); !committed.ok()) {
    err << "tellix report: " << report << ": cannot write the report: " << committed.message()
        << "\n";
    return 1;
  }
  out << "tellix report: " << result << " -> " << report << "\n";
  return 0;
}

}  // namespace tellix
