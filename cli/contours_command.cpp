/*
 * Writes the contours of a PCA result file, either through the library or, with --standardised,
 * through WriteStandardised. RunContours checks the input's kind, the component count and the
 * output in turn before either of them writes. Mistakes in the operands return the status of
 * UsageError, while later failures print one message and return 1. A correlation result without
 * --standardised only draws a warning, and the run goes on.
 */
#include "cli/contours_command.h"

#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/component_option.h"
#include "cli/counted.h"
#include "cli/input_kind.h"
#include "cli/standardised_files.h"
#include "contours/contouring.h"
#include "formats/files/replacing_file.h"
#include "pca/tavoro_messages.h"

namespace tellix {
namespace {

// The contours of a correlation result moved in each coefficient's units,
// replacing the output only when complete.
Status WriteStandardised(const ResultAxes& axes, int count, const std::string& result,
                         const std::string& pcc) {
  ReplacingFile file(pcc);
  if (!file.opened().ok()) return file.opened().InFile(pcc);
  // Returning before Commit leaves an existing output as it was. The message then names the result
  // file, whereas a failed opening names the output.
  if (Status written = WriteStandardisedContours(axes, count, file.stream()); !written.ok())
    return written.InFile(result);
  return file.Commit();
}

}  // namespace

int RunContours(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto parsed = Arguments::Parse(args, AllOptions(kContoursSpec));
  if (!parsed) return ReportFailure(kContoursSpec, parsed.status(), err);
  if (parsed->positional().size() != 1 || !parsed->Value("-o"))
    return UsageError(kContoursSpec, "one PCA result file and -o OUT.pcc are needed", err);
  const std::string& result = parsed->positional()[0];
  const std::string pcc = *parsed->Value("-o");
  if (!InputIsOfKind(kContoursSpec, result, FileKind::PcaResult, err)) return 1;
  // An unreadable result file and a count out of range both end the run with status 1 here.
  const auto count = ComponentCount(*parsed, result);
  if (!count) {
    err << "tellix contours: " << count.status().message() << "\n";
    return 1;
  }
  const bool standardised = parsed->Has("--standardised");
  // The classic file needs only what the library reads; the method, for
  // the warning, is read where the file has it.
  const auto axes = ReadResultAxes(result, standardised);
  // Only the standardised contours need the axes. Otherwise a failed read is passed over, and the
  // run goes on without knowing whether a warning was due.
  if (!axes && standardised) {
    err << "tellix contours: " << axes.status().message() << "\n";
    return 1;
  }
  // `axes` can be dereferenced here: with --standardised, a failed read has already returned
  // above.
  if (standardised && axes->covariance) {
    err << "tellix contours: " << result << " " << kStandardisedCovarianceText << "\n";
    return 1;
  }
  // Without --standardised `axes` may still hold a failure, so it is tested before its method is
  // looked at.
  if (axes && !axes->covariance && !standardised)
    err << "tellix contours: warning: " << result << " " << kContoursCorrelationWarning << "\n";
  if (const Status accepted = AcceptedOutput(pcc); !accepted.ok()) {
    err << "tellix contours: " << pcc << ": " << accepted.message() << "\n";
    return 1;
  }
  // The library's own unit, for the message its export cannot carry.
  if (const Status written = standardised ? WriteStandardised(*axes, *count, result, pcc)
                                          : ReconstructContours(result, pcc, *count);
      !written.ok()) {
    err << "tellix contours: " << pcc << ": " << kContoursFailedText << ": " << written.message()
        << "\n";
    return 1;
  }
  out << "tellix contours: " << Counted(*count, "component") << " of " << result
      << (standardised ? ", standardised" : "") << " -> " << pcc << "\n";
  return 0;
}

}  // namespace tellix
