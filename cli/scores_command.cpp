/*
 * Checks the arguments and both input files, settles the number of components, then lets one of
 * two writers make the score file. Classic scores come from the score library, which is given the
 * file names; standardised scores are streamed into a ReplacingFile that must be committed last.
 * The axes read beforehand decide whether the result's matrix suits the scores asked for. A
 * failure is reported on err and ends the run; the summary on out and the optional CSV follow a
 * finished score file.
 */
#include "cli/scores_command.h"

#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/component_option.h"
#include "cli/counted.h"
#include "cli/csv_export.h"
#include "cli/csv_option.h"
#include "cli/input_kind.h"
#include "cli/standardised_files.h"
#include "formats/files/replacing_file.h"
#include "pca/tavoro_messages.h"
#include "scores/scoring.h"

namespace tellix {

int RunScores(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto parsed = Arguments::Parse(args, AllOptions(kScoresSpec));
  if (!parsed) return ReportFailure(kScoresSpec, parsed.status(), err);
  if (parsed->positional().size() != 2 || !parsed->Value("-o"))
    return UsageError(kScoresSpec, "a NEF file, a PCA result file and -o OUT.pcs are needed", err);
  const std::string& nef = parsed->positional()[0];
  const std::string& result = parsed->positional()[1];
  const std::string score = *parsed->Value("-o");
  if (!InputIsOfKind(kScoresSpec, nef, FileKind::Nef, err) ||
      !InputIsOfKind(kScoresSpec, result, FileKind::PcaResult, err))
    return 1;
  const auto count = ComponentCount(*parsed, result);
  if (!count) {
    err << "tellix scores: " << count.status().message() << "\n";
    return 1;
  }
  const bool standardised = parsed->Has("--standardised");
  // The classic file needs only what the library reads; the method, for
  // the warning, is read where the file has it.
  const auto axes = ReadResultAxes(result, standardised);
  // A failed read ends only a standardised run. Classic scoring goes on with axes empty, so the
  // checks below test axes, or standardised first, before looking inside it.
  if (!axes && standardised) {
    err << "tellix scores: " << axes.status().message() << "\n";
    return 1;
  }
  if (standardised && axes->covariance) {
    err << "tellix scores: " << result << " " << kStandardisedCovarianceText << "\n";
    return 1;
  }
  if (axes && !axes->covariance && !standardised)
    err << "tellix scores: warning: " << result << " " << kScoresCorrelationWarning << "\n";
  // The score library's own unit, which says why it failed; it replaces the
  // output only when the scores are complete.
  if (!standardised) {
    if (const Status scored = ScoreObjects(*count, nef, result, score); !scored.ok()) {
      err << "tellix scores: " << scored.message() << "\n";
      return 1;
    }
  } else {
    ReplacingFile file(score);
    if (!file.opened().ok()) {
      err << "tellix scores: " << score << ": " << file.opened().message() << "\n";
      return 1;
    }
    if (const Status scored = WriteStandardisedScores(nef, *axes, *count, file.stream());
        !scored.ok()) {
      err << "tellix scores: " << score << ": " << kScoresFailedText << " (" << nef << " on "
          << result << ": " << scored.message() << ")\n";
      return 1;
    }
    // The stream's output takes the place of the score file here; the returns above leave before
    // this step.
    if (const Status committed = file.Commit(); !committed.ok()) {
      err << "tellix scores: " << score << ": " << committed.message() << "\n";
      return 1;
    }
  }
  out << "tellix scores: " << nef << " on " << Counted(*count, "component") << " of " << result
      << (standardised ? ", standardised" : "") << " -> " << score << "\n";
  // The score file is already written, so a failed CSV export gives status 1 beside a finished
  // score file.
  if (!WriteCsvWhenAsked(parsed->Has("--csv"), score, WriteScoresCsv, "scores", out, err)) return 1;
  return 0;
}

}  // namespace tellix
