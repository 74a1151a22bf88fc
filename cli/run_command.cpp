#include "cli/run_command.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_specs.h"
#include "cli/command_table.h"
#include "cli/component_option.h"
#include "cli/contours_command.h"
#include "cli/efa_command.h"
#include "cli/pages_command.h"
#include "cli/pca_command.h"
#include "cli/report_command.h"
#include "cli/scores_command.h"
#include "cli/trace_command.h"
#include "formats/textio/number_format.h"
#include "pca/principal_axes.h"
#include "pca/result_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// What the run works on and the files it writes.
struct RunPlan {
  Arguments args;
  fs::path images;
  fs::path chains, descriptors, result, scores, contours, report, pages;
  fs::path quality;  // the trace's quality table
};

fs::path Output(const fs::path& folder, const std::string& name, const char* extension) {
  return folder / (name + extension);
}

// The image folder's own name, also for "." or a path ending in "/".
std::string FolderName(const fs::path& folder) {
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
    if (option.to != &stage || !plan.args.Has(option.name)) continue;
    args.push_back(option.as);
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
  TraceCounts trace;
  ConversionCounts conversion;
  int components = 0;
  double cumulative = 0;  // percent of the total variance
};

using StageCommand = int (*)(std::span<const std::string> args, std::ostream& out,
                             std::ostream& err, RunCounts& counts);

// One stage: its command and its arguments.
struct Stage {
  const char* name;
  StageCommand command;
  std::vector<std::string> (*arguments)(const RunPlan&);
};

// A stage whose command tells the run nothing but its status.
template <CommandFunction command>
int Plain(std::span<const std::string> args, std::ostream& out, std::ostream& err, RunCounts&) {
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
  const int status = command(args, out, err, run.*counts);
  return status == 1 && (run.*counts).complete ? 0 : status;
}

const Stage kStages[] = {
    {"trace", Skipping<TraceCounts, RunTrace, &RunCounts::trace>,
     [](const RunPlan& p) {
       return Join({p.images.string(), "-o", p.chains.string(), "--qc", p.quality.string()},
                   Forwarded(p, kTraceSpec));
     }},
    {"efa", Skipping<ConversionCounts, RunEfa, &RunCounts::conversion>,
     [](const RunPlan& p) {
       return Join({p.chains.string(), "-o", p.descriptors.string(), "--keep-going"},
                   Forwarded(p, kEfaSpec));
     }},
    {"pca", Plain<RunPca>,
     [](const RunPlan& p) {
       return Join({p.descriptors.string(), "-o", p.result.string()}, Forwarded(p, kPcaSpec));
     }},
    {"scores", Plain<RunScores>,
     [](const RunPlan& p) {
       return Join({p.descriptors.string(), p.result.string(), "-o", p.scores.string()},
                   Forwarded(p, kScoresSpec));
     }},
    {"contours", Plain<RunContours>,
     [](const RunPlan& p) {
       return Join({p.result.string(), "-o", p.contours.string()}, Forwarded(p, kContoursSpec));
     }},
    {"report", Plain<RunReport>,
     [](const RunPlan& p) {
       return Join({p.result.string(), "-o", p.report.string()}, Forwarded(p, kReportSpec));
     }},
    {"pages", Plain<RunPages>,
     [](const RunPlan& p) {
       return Join({p.contours.string(), "-o", p.pages.string()}, Forwarded(p, kPagesSpec));
     }},
};

std::optional<RunPlan> Plan(std::span<const std::string> args, std::string& error) {
  auto parsed = Arguments::Parse(args, AllOptions(kRunSpec), error);
  if (!parsed) return std::nullopt;
  if (parsed->positional().size() != 1 || !parsed->Value("-o")) {
    error = "one image folder and -o OUT_DIR are needed";
    return std::nullopt;
  }
  const fs::path images = parsed->positional().front();
  std::error_code code;
  if (!fs::is_directory(images, code)) {
    error = images.string() + " is not a folder of images";
    return std::nullopt;
  }
  const fs::path out = *parsed->Value("-o");
  const std::string name = parsed->Value("--name").value_or(FolderName(images));
  if (name.empty() || name.find('/') != std::string::npos) {
    error = "--name must be a file name without a folder, not \"" + name + "\"";
    return std::nullopt;
  }
  return RunPlan{*parsed,
                 images,
                 Output(out, name, ".chc"),
                 Output(out, name, ".nef"),
                 Output(out, name, ".pcr"),
                 Output(out, name, ".pcs"),
                 Output(out, name, ".pcc"),
                 Output(out, name, ".txt"),
                 Output(out, name, ".pdf"),
                 Output(out, name, ".qc.csv")};
}

// After a stage: whether the run can go on, with the reason when it cannot.
bool CheckStage(const std::string& stage, const RunPlan& plan, RunCounts& counts,
                std::string& why) {
  if (stage == "trace") {
    if (counts.trace.objects == 0) {
      why = "no object was traced in " + plan.images.string() +
            " (no image there, every image failed, or none held an object); there is nothing "
            "to analyse";
      return false;
    }
  } else if (stage == "efa") {
    const long long converted = counts.conversion.written;
    if (converted < 2) {
      why = std::to_string(converted) + (converted == 1 ? " object was" : " objects were") +
            " converted; an analysis needs at least 2";
      return false;
    }
  } else if (stage == "pca") {
    const auto count = ComponentCount(plan.args, plan.result);
    PrincipalAxes axes;
    if (!count || !ReadPrincipalAxes(plan.result, AxesEigenvalues::Read, axes)) {
      why =
          count ? plan.result.string() + ": cannot read the PCA result" : count.status().message();
      return false;
    }
    double total = 0, kept = 0;
    for (int i = 0; i < axes.size; ++i) {
      total += axes.eigenvalues[i];
      if (i < *count) kept += axes.eigenvalues[i];
    }
    counts.components = *count;
    counts.cumulative = total > 0 ? 100 * kept / total : 0;
  }
  return true;
}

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
  const std::pair<const fs::path*, const char*> files[] = {
      {&plan.chains, "chain codes"},          {&plan.descriptors, "normalised descriptors"},
      {&plan.result, "principal components"}, {&plan.scores, "scores"},
      {&plan.contours, "contours"},           {&plan.report, "report"},
      {&plan.pages, "contour pages"},         {&plan.quality, "quality table of the images"},
  };
  for (const auto& [path, what] : files) out << "  " << path->string() << "  (" << what << ")\n";
}

}  // namespace

int RunPipeline(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::string error;
  auto plan = Plan(args, error);
  if (!plan) {
    WriteUsageError(kRunSpec, error, err);
    return 2;
  }
  std::error_code code;
  fs::create_directories(plan->chains.parent_path().empty() ? "." : plan->chains.parent_path(),
                         code);
  if (code) {
    err << "tellix run: " << plan->chains.parent_path().string() << ": " << code.message() << "\n";
    return 1;
  }
  RunCounts counts;
  for (const Stage& stage : kStages) {
    std::ostringstream summary;  // the run's own summary takes the place of the stages'
    const int status = stage.command(stage.arguments(*plan), summary, err, counts);
    if (status != 0) {
      err << "tellix run: the " << stage.name << " stage failed; the run stops\n";
      return status == 2 ? 2 : 1;
    }
    if (!CheckStage(stage.name, *plan, counts, error)) {
      err << "tellix run: " << error << "\n";
      return 1;
    }
  }
  Summary(*plan, counts, out);
  return counts.trace.skipped.empty() && counts.conversion.skipped == 0 ? 0 : kRunSkippedStatus;
}

}  // namespace tellix
