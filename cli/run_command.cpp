/*
 * Runs the whole analysis of an image folder by calling the stage commands in one process, each
 * reading files that earlier ones wrote. Plan turns the arguments into a RunPlan of paths and
 * options, and kStages builds each stage's command line from it. RunPipeline first tries the
 * stages' options on paths that cannot exist, and only then makes the output folder and runs the
 * stages in table order. A shared RunCounts gathers what trace, measures and efa report;
 * CheckStage reads it to decide whether to go on, adds the figures of the pca result, and Summary
 * prints the total.
 */
#include "cli/run_command.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/command_table.h"
#include "cli/component_option.h"
#include "cli/contours_command.h"
#include "cli/csv_export.h"
#include "cli/efa_command.h"
#include "cli/group_option.h"
#include "cli/image_listing.h"
#include "cli/measures_command.h"
#include "cli/morphospace_command.h"
#include "cli/pages_command.h"
#include "cli/pca_command.h"
#include "cli/report_command.h"
#include "cli/scores_command.h"
#include "cli/shapes_command.h"
#include "cli/trace_command.h"
#include "formats/textio/number_format.h"
#include "pca/principal_axes.h"
#include "pca/result_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// What the run works on and the files it writes.
struct RunPlan {
  // Plan fills this struct by position, so a member added or moved here must be added or moved in
  // its initialiser too; two paths swapped would still compile.
  Arguments args;
  fs::path images;
  fs::path chains, descriptors, result, scores, contours, report, pages;
  fs::path quality;  // the trace's quality table
  // `groups` is the folders' table of a recursive trace. No stage gets it as an output option; its
  // path is derived from the chain file's.
  fs::path measures, groups, morphospace, shapes;
  // The group options of measures, morphospace and shapes: the table given,
  // else the pattern given, else the folders' table of a recursive trace.
  std::vector<std::string> groupOptions;
  bool standardised = false;  // the scores and contours of a correlation result
};

fs::path Output(const fs::path& folder, const std::string& name, const char* extension) {
  // The extension is appended, not replaced, so a name with a dot keeps it: "plot.3" gives
  // "plot.3.chc".
  return folder / (name + extension);
}

// The image folder's own name, also for "." or a path ending in "/".
std::string FolderName(const fs::path& folder) {
  // "photos/" normalises to a path with an empty last part, and its parent "photos" has the name.
  // "." and ".." have no name of their own, so the folder is resolved on disk. The root has none
  // even then, and its files are called "run".
  fs::path path = folder.lexically_normal();
  if (path.filename().empty()) path = path.parent_path();
  if (path.filename().empty() || path.filename() == "." || path.filename() == "..")
    path = fs::weakly_canonical(fs::absolute(folder));
  const std::string name = path.filename().string();
  return name.empty() ? "run" : name;
}

// The options of the run handed to `stage`, as its command takes them.
std::vector<std::string> Forwarded(const RunPlan& plan, const CommandSpec& stage) {
  std::vector<std::string> args;
  for (const ForwardedOption& option : kRunSpec.forwarded) {
    // Stages are told apart by the address of their spec, so the forwarding table must point at
    // the same spec objects that kStages passes in.
    if (option.to != &stage || !plan.args.Has(option.name)) continue;
    args.push_back(option.as);
    // The stage's own option list decides whether a value follows. An option that takes a value
    // there must take one in the run as well, because the value is dereferenced without a further
    // check.
    for (const OptionSpec& taken : stage.options)
      if (taken.name == option.as && taken.takesValue)
        args.push_back(*plan.args.Value(option.name));
  }
  return args;
}

std::vector<std::string> Join(std::vector<std::string> head, std::vector<std::string> tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// What the stages told the run, for its summary.
struct RunCounts {
  // These three are filled by the stages themselves, through Skipping. The two numbers after them
  // are set by CheckStage once the pca stage is done, and stay 0 before that.
  TraceCounts trace;
  MeasureCounts measures;
  ConversionCounts conversion;
  int components = 0;
  double cumulative = 0;  // percent of the total variance
};

using StageCommand = int (*)(std::span<const std::string> args, std::ostream& out,
                             std::ostream& err, RunCounts& counts);

// One stage: its command and its arguments.
struct Stage {
  // The name is more than a label: CheckStage picks its checks by it, Wanted builds the option
  // name of the plots from it, and CheckStageOptions strips it from messages. Renaming a stage
  // means changing those places too.
  const char* name;
  StageCommand command;
  std::vector<std::string> (*arguments)(const RunPlan&);
};

// A stage whose command tells the run nothing but its status.
template <CommandRun command>
int Plain(std::span<const std::string> args, std::ostream& out, std::ostream& err, RunCounts&) {
  // The command is a template argument, so each instance is an ordinary function that fits
  // StageCommand, and the counts are dropped here.
  return command(args, out, err);
}

// Trace and efa report a failed image or an outline they cannot convert,
// skip it, and exit with 1 once their file is complete; the run goes on
// with what is left.
template <typename Counts,
          int (*command)(std::span<const std::string>, std::ostream&, std::ostream&, Counts&),
          Counts RunCounts::*counts>
int Skipping(std::span<const std::string> args, std::ostream& out, std::ostream& err,
             RunCounts& run) {
  // The member pointer chooses which part of the RunCounts the command fills, so one template
  // serves trace, measures and efa.
  const int status = command(args, out, err, run.*counts);
  // Only a status 1 with a complete file is turned into success. A status 1 without one, or a
  // usage error, passes through and stops the run.
  return status == 1 && (run.*counts).complete ? 0 : status;
}

// The options a stage takes from the run besides those forwarded as they
// are: the groups, and the standardised files of a correlation result.
std::vector<std::string> Grouped(const RunPlan& p, std::vector<std::string> args) {
  // The group options are worked out once in Plan, so measures, morphospace and shapes cannot
  // disagree on the groups.
  return Join(std::move(args), p.groupOptions);
}

std::vector<std::string> Standardised(const RunPlan& p, std::vector<std::string> args) {
  // The flag goes to scores and contours alike, so that both files of a run are on the same scale.
  if (p.standardised) args.push_back("--standardised");
  return args;
}

// The order is a dependency order: measures and efa read the chain codes, pca the descriptors,
// scores and contours the pca result, pages the contours, and morphospace both result and scores.
// In a recursive run the stages that take groups also need the table that trace leaves behind. A
// stage moved before its inputs would fail, or read the files of an earlier run.
const Stage kStages[] = {
    {"trace", Skipping<TraceCounts, RunTrace, &RunCounts::trace>,
     [](const RunPlan& p) {
       return Join({p.images.string(), "-o", p.chains.string(), "--qc", p.quality.string()},
                   Forwarded(p, kTraceSpec));
     }},
    {"measures", Skipping<MeasureCounts, RunMeasures, &RunCounts::measures>,
     [](const RunPlan& p) {
       return Grouped(p, {p.chains.string(), "-o", p.measures.string()});
     }},
    {"efa", Skipping<ConversionCounts, RunEfa, &RunCounts::conversion>,
     [](const RunPlan& p) {
       // With --keep-going efa passes over records it cannot convert; Skipping then lets the run
       // go on, and CheckStage asks for at least two converted objects.
       return Join({p.chains.string(), "-o", p.descriptors.string(), "--keep-going"},
                   Forwarded(p, kEfaSpec));
     }},
    {"pca", Plain<RunPca>,
     [](const RunPlan& p) {
       return Join({p.descriptors.string(), "-o", p.result.string()}, Forwarded(p, kPcaSpec));
     }},
    {"scores", Plain<RunScores>,
     [](const RunPlan& p) {
       return Standardised(
           p, Join({p.descriptors.string(), p.result.string(), "-o", p.scores.string()},
                   Forwarded(p, kScoresSpec)));
     }},
    {"contours", Plain<RunContours>,
     [](const RunPlan& p) {
       return Standardised(
           p, Join({p.result.string(), "-o", p.contours.string()}, Forwarded(p, kContoursSpec)));
     }},
    {"report", Plain<RunReport>,
     [](const RunPlan& p) {
       return Join({p.result.string(), "-o", p.report.string()}, Forwarded(p, kReportSpec));
     }},
    {"pages", Plain<RunPages>,
     [](const RunPlan& p) {
       return Join({p.contours.string(), "-o", p.pages.string()}, Forwarded(p, kPagesSpec));
     }},
    {"morphospace", Plain<RunMorphospace>,
     [](const RunPlan& p) {
       return Grouped(p, {p.result.string(), p.scores.string(), "-o", p.morphospace.string()});
     }},
    {"shapes", Plain<RunShapes>,
     [](const RunPlan& p) {
       return Grouped(p, {p.descriptors.string(), "-o", p.shapes.string()});
     }},
};

// Whether the run has the stage: the plots only when asked for.
bool Wanted(const RunPlan& plan, const Stage& stage) {
  // The stage name doubles as the option name: "shapes" is wanted when --shapes was given.
  const std::string_view name = stage.name;
  if (name == "morphospace" || name == "shapes") return plan.args.Has("--" + std::string(name));
  return true;
}

// Checks what concerns the run as a whole and works out the paths. It creates nothing on disk, so
// a refusal here leaves no files behind. Options that belong to a single stage are left to
// CheckStageOptions.
Result<RunPlan> Plan(std::span<const std::string> args) {
  const auto parsed = Arguments::Parse(args, AllOptions(kRunSpec));
  if (!parsed) return parsed.status();
  if (parsed->positional().size() != 1 || !parsed->Value("-o"))
    return Status(StatusCode::Refused, "one image folder and -o OUT_DIR are needed");
  const fs::path images = parsed->positional().front();
  std::error_code code;
  // With the error code a folder that cannot be examined is refused like a missing one, instead of
  // throwing.
  if (!fs::is_directory(images, code))
    return Status(StatusCode::Refused, images.string() + " is not a folder of images");
  const fs::path out = *parsed->Value("-o");
  const std::string name = parsed->Value("--name").value_or(FolderName(images));
  // A slash would put the outputs in a folder other than the one given with -o, and an empty name
  // would leave files called just ".chc" or ".nef".
  if (name.empty() || name.find('/') != std::string::npos)
    return Status(StatusCode::Refused,
                  "--name must be a file name without a folder, not \"" + name + "\"");
  const bool correlation = parsed->Has("--correlation");
  // A --correlation run is standardised with or without this flag, as the plan's last member
  // shows; the flag is only refused where it has no meaning.
  if (parsed->Has("--standardised") && !correlation)
    return Status(StatusCode::Refused,
                  "--standardised is for the scores and contours of a --correlation analysis");
  RunPlan plan{*parsed,
               images,
               Output(out, name, ".chc"),
               Output(out, name, ".nef"),
               Output(out, name, ".pcr"),
               Output(out, name, ".pcs"),
               Output(out, name, ".pcc"),
               Output(out, name, ".txt"),
               Output(out, name, ".pdf"),
               Output(out, name, ".qc.csv"),
               Output(out, name, ".measures.csv"),
               GroupsTablePath(Output(out, name, ".chc")),
               Output(out, name, ".morphospace.pdf"),
               Output(out, name, ".shapes.pdf"),
               {},
               correlation};
  // The first match wins: with both --table and --recursive the given table is used and the
  // folders' table is not. A --factor without a table is not looked at here; ChooseGroups refuses
  // it before any stage.
  if (const auto table = parsed->Value(kTableOption.name)) {
    plan.groupOptions = {kTableOption.name, *table};
    if (const auto factor = parsed->Value(kFactorOption.name))
      plan.groupOptions = Join(plan.groupOptions, {kFactorOption.name, *factor});
  } else if (const auto pattern = parsed->Value(kGroupsOption.name)) {
    plan.groupOptions = {kGroupsOption.name, *pattern};
  } else if (parsed->Has("--recursive")) {
    // This table does not exist yet. Trace writes it during the run, before measures is the first
    // to read it.
    plan.groupOptions = {kTableOption.name, plan.groups.string(), kFactorOption.name,
                         kFolderFactor};
  }
  return plan;
}

// Each stage reads its options before it opens a file: run on paths below
// /dev/null, where no file is found and none can be made, a stage refuses a
// wrong option (status 2) before any image is read. Its message then says
// which option.
bool CheckStageOptions(const RunPlan& plan, std::ostream& err) {
  // Only the copy's paths are moved. Its group options still name the real table, which
  // ChooseGroups has already checked if it came from --table.
  RunPlan probe = plan;
  const fs::path nowhere = "/dev/null";
  for (fs::path* path : {&probe.chains, &probe.descriptors, &probe.result, &probe.scores,
                         &probe.contours, &probe.report, &probe.pages, &probe.quality,
                         &probe.measures, &probe.morphospace, &probe.shapes})
    *path = nowhere / path->filename();
  probe.images = nowhere / "images";
  for (const Stage& stage : kStages) {
    if (!Wanted(plan, stage)) continue;
    // The streams and counts are thrown away with each probe, so the failures expected here reach
    // neither the user nor the counts of the real run.
    std::ostringstream out, message;
    RunCounts counts;
    // A status of 1 is the normal outcome, as the files cannot be opened. Only 2 means that the
    // arguments themselves are wrong.
    if (stage.command(stage.arguments(probe), out, message, counts) != 2) continue;
    // Its first line, without its own "tellix NAME: ".
    std::string text = message.str();
    text = text.substr(0, text.find('\n'));
    const std::string label = std::string(kProgramName) + " " + stage.name + ": ";
    // "tellix efa: --harmonics must be ..." loses its label and is shown as "the efa stage:
    // --harmonics must be ...", since the user typed the option to run, not to efa.
    if (text.rfind(label, 0) == 0) text.erase(0, label.size());
    UsageError(kRunSpec, "the " + std::string(stage.name) + " stage: " + text, err);
    return false;
  }
  return true;
}

// Looks at direct children only. A folder that cannot be read counts as having none: the iterator
// is then already at its end.
bool HasSubfolder(const fs::path& folder) {
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(folder, code))
    if (entry.is_directory(code)) return true;
  return false;
}

// After a stage: whether the run can go on; the reason when it cannot.
Status CheckStage(const std::string& stage, const RunPlan& plan, RunCounts& counts) {
  if (stage == "trace") {
    if (counts.trace.objects == 0) {
      std::string why = "no object was traced in " + plan.images.string() +
                        " (no image there, every image failed, or none held an object); there "
                        "is nothing to analyse";
      // The hint needs a folder without a single image of its own. If images were found but
      // failed, --recursive would not explain the failure.
      if (counts.trace.images == 0 && !plan.args.Has("--recursive") && HasSubfolder(plan.images))
        why += "; its subfolders are read with --recursive";
      return Status(StatusCode::Refused, why);
    }
  } else if (stage == "efa") {
    const long long converted = counts.conversion.written;
    // The count comes from efa, not trace, because objects traced well may still be skipped in the
    // conversion.
    if (converted < 2)
      return Status(StatusCode::Refused, std::to_string(converted) +
                                             (converted == 1 ? " object was" : " objects were") +
                                             " converted; an analysis needs at least 2");
  } else if (stage == "pca") {
    // The number of components kept depends on the options and on the result just written, so it
    // can be worked out only after pca.
    const auto count = ComponentCount(plan.args, plan.result);
    if (!count) return count.status();
    const auto read = ReadPrincipalAxes(plan.result, AxesEigenvalues::Read);
    if (!read) return read.status();
    const PrincipalAxes& axes = *read;
    double total = 0, kept = 0;
    for (int i = 0; i < axes.size; ++i) {
      total += axes.eigenvalues[i];
      // Eigenvalues 6, 3 and 1 with two components kept give 100 * 9 / 10 = 90 percent. The sum
      // runs over all of them, not just those kept, and a total of 0 gives 0 percent instead of a
      // division by zero.
      if (i < *count) kept += axes.eigenvalues[i];
    }
    counts.components = *count;
    counts.cumulative = total > 0 ? 100 * kept / total : 0;
  }
  return Status();
}

// Reached only when every wanted stage has succeeded, so the listed files are those of this run.
// The plots and the folders' table are listed only when their options asked for them.
void Summary(const RunPlan& plan, const RunCounts& counts, std::ostream& out) {
  out << "tellix run: " << TraceCountsText(counts.trace) << "\n";
  WriteImageNotes(counts.trace, "tellix run: ", out);
  if (const long long skipped = counts.conversion.skipped)
    out << "tellix run: " << skipped << (skipped == 1 ? " record" : " records")
        << " could not be converted (named above) and " << (skipped == 1 ? "is" : "are")
        << " left out\n";
  out << "tellix run: " << counts.conversion.written << " objects analysed, " << counts.components
      << (counts.components == 1 ? " component" : " components") << " kept, "
      << FormatFixed(counts.cumulative, 0, 1) << "% of the variance\n";
  out << "tellix run: wrote\n";
  const bool csv = plan.args.Has("--csv");
  const std::pair<const fs::path*, const char*> files[] = {
      {&plan.chains, "chain codes"},
      {plan.args.Has("--recursive") ? &plan.groups : nullptr, "each record's folder"},
      {&plan.measures, "size and shape measures"},
      {&plan.descriptors, "normalised descriptors"},
      {&plan.result, "principal components"},
      {&plan.scores, plan.standardised ? "standardised scores" : "scores"},
      {&plan.contours, plan.standardised ? "standardised contours" : "contours"},
      {&plan.report, "report"},
      {&plan.pages, "contour pages"},
      {&plan.quality, "quality table of the images"},
      {plan.args.Has("--morphospace") ? &plan.morphospace : nullptr, "morphospace"},
      {plan.args.Has("--shapes") ? &plan.shapes : nullptr, "the groups' mean shapes"},
  };
  for (const auto& [path, what] : files) {
    // A null path marks an output that this run was not asked for.
    if (!path) continue;
    out << "  " << path->string() << "  (" << what << ")\n";
    // The table holds addresses of the plan's members, so comparing pointers tells which file is
    // meant, whatever its name.
    const bool tabled = path == &plan.descriptors || path == &plan.result || path == &plan.scores;
    if (csv && tabled) out << "  " << CsvBeside(*path).string() << "  (its table)\n";
  }
}

}  // namespace

// The checks go from cheap to costly, and all of them come before the output folder is made: a
// refused run leaves no folder behind. The stages' own summaries are dropped, but their messages
// go straight to `err`.
int RunPipeline(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto plan = Plan(args);
  if (!plan) return ReportFailure(kRunSpec, plan.status(), err);
  // The groups' options and table, before any stage.
  if (const auto groups = ChooseGroups(plan->args); !groups)
    return ReportFailure(kRunSpec, groups.status(), err);
  if (!CheckStageOptions(*plan, err)) return 2;
  if (plan->standardised)
    err << "tellix run: note: the analysis is of the correlation matrix, so the scores and "
           "contours are those of the standardised coefficients (tellix scores and contours "
           "without --standardised write the classic files)\n";
  std::error_code code;
  // An empty -o leaves the file names without a folder, which stands for the current one.
  fs::create_directories(plan->chains.parent_path().empty() ? "." : plan->chains.parent_path(),
                         code);
  if (code) {
    err << "tellix run: " << plan->chains.parent_path().string() << ": " << code.message() << "\n";
    return 1;
  }
  RunCounts counts;
  for (const Stage& stage : kStages) {
    if (!Wanted(*plan, stage)) continue;
    std::ostringstream summary;  // the run's own summary takes the place of the stages'
    const int status = stage.command(stage.arguments(*plan), summary, err, counts);
    if (status != 0) {
      err << "tellix run: the " << stage.name << " stage failed; the run stops\n";
      // Callers get 2 only for a usage error; other failures of a stage, whatever their number,
      // become 1.
      return status == 2 ? 2 : 1;
    }
    // A stage may succeed and still leave too little for the next one, such as a trace that found
    // no object; stopping here gives the reason instead of a later stage's error.
    if (const Status checked = CheckStage(stage.name, *plan, counts); !checked.ok()) {
      err << "tellix run: " << checked.message() << "\n";
      return 1;
    }
  }
  Summary(*plan, counts, out);
  // Any one of the three is enough. The files are complete without the skipped items, so the
  // status is neither 0 nor 1.
  const bool skipped =
      !counts.trace.skipped.empty() || counts.measures.skipped || counts.conversion.skipped;
  return skipped ? kRunSkippedStatus : 0;
}

}  // namespace tellix
