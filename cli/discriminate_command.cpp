/*
 * Runs the discriminate command from its arguments to the printed report. Choices that need no
 * file are checked first; then the inputs are read, objects without a group are dropped, and only
 * after that are the component counts settled, because their upper bound comes from the data. One
 * discriminant analysis is fitted on the largest count, while validation covers each count asked
 * for. With --pcs-range the run ends at the accuracies; otherwise the MANOVA and any pairwise
 * tests follow on the same score columns.
 */
#include "cli/discriminate_command.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "analysis/component_rule.h"
#include "analysis/nested_validation.h"
#include "analysis/pairwise_manova.h"
#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/discriminant_inputs.h"
#include "cli/discriminant_report.h"
#include "cli/group_option.h"
#include "cli/pairwise_report.h"
#include "cli/validation_report.h"
#include "formats/files/replacing_file.h"

namespace tellix {
namespace {

constexpr const char* kName = "tellix discriminate: ";
constexpr int kMostPermutations = 1'000'000;
constexpr int kMostRepeats = 10'000;
// Shown when the analysis is refused with a single group and the user gave no grouping of their
// own.
constexpr const char* kDefaultGroupsHint =
    "a name's group is the part before its first \"_\" unless --groups gives a regular "
    "expression, as --groups 'sample_([a-z]+)' for names like sample_ovate_3";

// The command's choices that do not depend on the files read.
struct Choices {
  std::optional<ValidationScheme> nested;  // empty: resubstitution-loo
  int repeats = 1;
  ManovaStatistic statistic = ManovaStatistic::Pillai;
  int permutations = kDefaultPermutations;
  int seed = 1;
  bool pairwise = false;
};

// Checks the options in order and returns the first refusal. --folds is not read here, since its
// upper bound is the number of objects, known only once the inputs are read.
Result<Choices> ReadChoices(const Arguments& args) {
  Choices c;
  // A single operand is a score file. It also sets the default: resubstitution-loo for one
  // operand, loo for two.
  const bool fromScores = args.positional().size() == 1;
  const std::string validate =
      args.Value("--validate").value_or(fromScores ? "resubstitution-loo" : "loo");
  if (validate == "loo") {
    c.nested = ValidationScheme::LeaveOneOut;
  } else if (validate == "kfold") {
    c.nested = ValidationScheme::KFold;
  } else if (validate != "resubstitution-loo") {
    return Status(StatusCode::Refused,
                  "--validate must be loo, kfold or resubstitution-loo, not \"" + validate + "\"");
  }
  // Only an explicit --validate can get here with a score file, as the default for one leaves
  // nested empty.
  if (c.nested && fromScores)
    return Status(StatusCode::Refused,
                  "--validate " + validate +
                      " refits the PCA on each fold: give the NEF file and its PCA result in place "
                      "of the score file");
  // An empty optional compares unequal to KFold, so this also refuses the two options under
  // resubstitution-loo.
  if (c.nested != ValidationScheme::KFold && (args.Has("--folds") || args.Has("--repeats")))
    return Status(StatusCode::Refused, "--folds and --repeats are for --validate kfold");
  if (args.Has("--pcs-range") && args.Has("--pcs"))
    return Status(StatusCode::Refused, "--pcs and --pcs-range exclude each other");
  const auto repeats = args.IntValue("--repeats", 1, 1, kMostRepeats);
  if (!repeats) return repeats.status();
  // The default word is taken from the enum value in Choices, so the default statistic is set in
  // one place.
  const std::string word = args.Value("--test").value_or(ManovaStatisticWord(c.statistic));
  const auto statistic = ManovaStatisticOfWord(word);
  if (!statistic)
    return Status(StatusCode::Refused, std::string("--test must be ") + kManovaStatisticWords +
                                           ", not \"" + word + "\"");
  const auto permutations =
      args.IntValue("--permutations", kDefaultPermutations, 0, kMostPermutations);
  if (!permutations) return permutations.status();
  const auto seed =
      args.IntValue("--seed", kDefaultPermutationSeed, 0, std::numeric_limits<int>::max());
  if (!seed) return seed.status();
  c.repeats = *repeats, c.statistic = *statistic, c.permutations = *permutations, c.seed = *seed;
  // Asking for the pairwise table is enough to run the pairwise tests.
  c.pairwise = args.Has("--pairwise") || args.Has("--pairwise-csv");
  return c;
}

// The component counts to validate: --pcs-range A:B, else the one of --pcs.
Result<std::vector<int>> ComponentCounts(const Arguments& args, int proposed, int highest) {
  const auto range = args.Value("--pcs-range");
  if (!range) {
    // The default is capped to stay inside the range passed with it: 12 proposed with 9 held gives
    // 9.
    const auto k = args.IntValue("--pcs", std::min(proposed, highest), 1, highest);
    if (!k) return k.status();
    return std::vector<int>{*k};
  }
  const auto colon = range->find(':');
  int from = 0, to = 0;
  // The number must use up the whole text, so "3x" and an empty half both fail.
  const auto whole = [](const std::string& text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
  };
  // The missing colon is tested first, and the bounds last, once both numbers are parsed. With 9
  // components "2:5" passes, while "5:2", "0:3" and "2:5:7" are refused.
  if (colon == std::string::npos || !whole(range->substr(0, colon), from) ||
      !whole(range->substr(colon + 1), to) || from < 1 || to < from || to > highest)
    return Status(StatusCode::Refused, "--pcs-range must be A:B with 1 <= A <= B <= " +
                                           std::to_string(highest) + ", not \"" + *range + "\"");
  std::vector<int> counts;
  // Ascending order matters: RunDiscriminate takes the last count as the largest.
  for (int k = from; k <= to; ++k) counts.push_back(k);
  return counts;
}

// Writes `write` into `path` whole (never onto an input file).
template <typename Write>
bool WriteTable(const std::string& path, Write write, std::ostream& err) {
  // The content is streamed only if the file opened; the status of Commit decides success and
  // supplies the message.
  ReplacingFile file(path);
  if (file.opened().ok()) write(file.stream());
  if (const Status committed = file.Commit(); !committed.ok()) {
    err << kName << path << ": " << committed.message() << "\n";
    return false;
  }
  return true;
}

}  // namespace

int RunDiscriminate(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto parsed = Arguments::Parse(args, AllOptions(kDiscriminateSpec));
  if (!parsed) return ReportFailure(kDiscriminateSpec, parsed.status(), err);
  const std::size_t files = parsed->positional().size();
  if (files != 1 && files != 2)
    return UsageError(kDiscriminateSpec,
                      "a NEF file and its PCA result, or one score file, are needed", err);
  // Done before any input is read, so a mistyped choice is reported without waiting for the files.
  const auto choices = ReadChoices(*parsed);
  if (!choices) return ReportFailure(kDiscriminateSpec, choices.status(), err);
  const Result<GroupSource> source = ChooseGroups(*parsed);
  if (!source) return ReportFailure(kDiscriminateSpec, source.status(), err);
  auto inputs = ReadDiscriminantInputs(*parsed);
  if (!inputs) {
    err << kName << inputs.status().message() << "\n";
    return 1;
  }
  const auto sample = GroupSample(inputs->names, *source);
  if (!sample) {
    err << kName << sample.status().In(inputs->title).message() << "\n";
    return 1;
  }
  WarnOfTableMismatch(kName, *sample, *source, inputs->title, err);
  // The objects a table gives no group are left out of the analysis.
  KeepObjects(*inputs, sample->members);
  // The objects have just been cut down to the sample's members, so names, scores and groups
  // describe the same objects from here on.
  const ObjectGroups& groups = sample->groups;
  // Comes after the objects are dropped, so that those left out have no part in the fit.
  if (inputs->nested)
    if (const Status fit = FitSampleScores(*inputs); !fit.ok()) {
      err << kName << fit.In(inputs->title).message() << "\n";
      return 1;
    }
  const int highest = inputs->components;
  const auto counts = ComponentCounts(*parsed, inputs->proposedComponents, highest);
  if (!counts) {
    err << kName << inputs->title << ": " << counts.status().message() << " (the "
        << (files == 1 ? "file" : "result") << " holds PC1 to PC" << highest << ")\n";
    return 2;
  }
  // The largest count: --pcs-range 2:5 analyses PC1 to PC5.
  const int k = counts->back();
  const Eigen::MatrixXd data = inputs->scores.leftCols(k);
  const auto result = Discriminate(data, groups);
  if (!result) {
    err << kName << result.status().In(inputs->title).message() << "\n";
    // The second hint is given only if a single component would be accepted for these groups, so
    // that lowering K can really help.
    if (groups.count() == 1 && !GroupsAsked(*parsed))
      err << kName << kDefaultGroupsHint << "\n";
    else if (!parsed->Has("--pcs") &&
             DiscriminantRefusal(static_cast<int>(data.rows()), 1, groups).ok())
      err << kName << "--pcs K analyses the first K scores only\n";
    return 1;
  }
  ValidationPlan plan;
  // Under resubstitution-loo the scheme is a filler that keeps the fold option from being read.
  // The seed is used in every case, as the permutation tests take it from the plan too.
  plan.scheme = choices->nested.value_or(ValidationScheme::LeaveOneOut);
  plan.repeats = choices->repeats;
  plan.seed = static_cast<std::uint64_t>(choices->seed);
  if (plan.scheme == ValidationScheme::KFold) {
    // Bounded by the objects left after grouping: with 8 of them the default is at most 8 folds.
    const auto folds = parsed->IntValue("--folds", std::min<int>(kDefaultFolds, data.rows()), 2,
                                        static_cast<int>(data.rows()));
    if (!folds) return ReportFailure(kDiscriminateSpec, folds.status(), err);
    plan.folds = *folds;
  }
  const bool range = parsed->Has("--pcs-range");
  std::optional<std::vector<NestedAccuracy>> nested;
  // A range fills nested even under resubstitution-loo, with accuracies from the scores as they
  // stand rather than from a refitted PCA.
  if (choices->nested || range) {
    auto runs = choices->nested
                    ? ValidateNested(inputs->analysed, inputs->correlation, groups, *counts, plan)
                    : ResubstitutionRuns(inputs->scores, groups, *counts);
    if (!runs) {
      err << kName << runs.status().In(inputs->title).message() << "\n";
      return 1;
    }
    nested = std::move(*runs);
  }
  const int smallest = *std::min_element(groups.sizes.begin(), groups.sizes.end());
  if (range) {
    // No plan is handed to the report when no nested validation was run.
    const std::optional<ValidationPlan> scheme =
        choices->nested ? std::optional<ValidationPlan>(plan) : std::nullopt;
    if (const auto csv = parsed->Value("--csv"))
      if (!WriteTable(
              *csv, [&](std::ostream& s) { WriteAccuracyTable(s, *nested); }, err))
        return 1;
    out << kName << inputs->title << "\n";
    WriteAccuracyByComponents(out, scheme, *nested, groups);
    return 0;
  }
  out << kName << inputs->title << "\n";
  // Only a warning, judged by the smallest group; the analysis goes on.
  if (k > MostComponentsForGroupSize(smallest))
    err << kName << "warning: " << k << " components " << kOverfittingText << ": "
        << ComponentRuleText(smallest) << "\n";

  // Ranges have returned by now, so nested is set only by a nested validation and holds the single
  // count asked for. Its first repeat is shown, or else the leave-one-out of the analysis itself.
  const Classification& shown = nested ? nested->back().repeats.front() : result->leaveOneOut;
  if (const auto csv = parsed->Value("--csv")) {
    // Each repeat has its own posteriors and the table has room for one set, so --repeats 5 with
    // --csv is refused.
    if (nested && nested->back().repeats.size() > 1) {
      err << kName << "--csv writes the posteriors of one classification; with --repeats "
          << plan.repeats << " there are " << plan.repeats << "\n";
      return 2;
    }
    if (!WriteTable(
            *csv, [&](std::ostream& s) { WritePosteriorTable(s, inputs->names, groups, shown); },
            err))
      return 1;
  }
  // Tests the same k columns as the discriminant axes, so both describe the same data.
  const ManovaTest test =
      TestManova(data, groups, choices->statistic, choices->permutations, plan.seed);
  std::vector<PairTest> pairs;
  if (choices->pairwise) {
    pairs = TestPairs(data, groups, choices->statistic, choices->permutations, plan.seed);
    if (const auto csv = parsed->Value("--pairwise-csv"))
      if (!WriteTable(
              *csv,
              [&](std::ostream& s) { WritePairwiseCsv(s, pairs, groups, choices->statistic); },
              err))
        return 1;
  }

  // The results are printed only after all tables are written, so a failed table leaves just the
  // title line on out.
  WriteSampleLine(out, groups, k);
  if (nested)
    WriteNestedClassification(out, plan, nested->back(), groups);
  else
    WriteResubstitutionClassification(out, result->leaveOneOut, groups);
  WriteDiscriminantAxes(out, *result);
  WriteManova(out, test, plan.seed);
  if (choices->pairwise)
    WritePairwiseTable(out, pairs, groups, choices->statistic, choices->permutations, plan.seed);
  return 0;
}

}  // namespace tellix
