#include "cli/discriminate_command.h"

#include <limits>

#include "cli/arguments.h"
#include "cli/command_specs.h"
#include "cli/discriminant_report.h"
#include "cli/group_option.h"
#include "formats/files/replacing_file.h"
#include "formats/files/same_file.h"

namespace tellix {
namespace {

constexpr const char* kName = "tellix discriminate: ";
constexpr int kMostPermutations = 1'000'000;
constexpr const char* kDefaultGroupsHint =
    "a name's group is the part before its first \"_\" unless --groups gives a regular "
    "expression, as --groups 'sample_([a-z]+)' for names like sample_ovate_3";

// The objects `members` of the table, in that order.
ScoreTable Members(const ScoreTable& table, const std::vector<int>& members) {
  ScoreTable kept;
  kept.components = table.components;
  for (const int i : members) {
    kept.names.push_back(table.names[i]);
    for (int c = 0; c < table.components; ++c) kept.scores.push_back(table.Score(i, c));
  }
  return kept;
}

// The first `count` scores of every object, one object per row.
Eigen::MatrixXd FirstScores(const ScoreTable& table, int count) {
  Eigen::MatrixXd data(table.objects(), count);
  for (int i = 0; i < table.objects(); ++i)
    for (int c = 0; c < count; ++c) data(i, c) = table.Score(i, c);
  return data;
}

}  // namespace

int RunDiscriminate(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto parsed = Arguments::Parse(args, AllOptions(kDiscriminateSpec), error);
  if (parsed && parsed->positional().size() != 1) error = "one score file is needed";
  std::optional<int> permutations, seed;
  if (parsed && error.empty()) {
    permutations =
        parsed->IntValue("--permutations", kDefaultPermutations, 0, kMostPermutations, error);
    seed = parsed->IntValue("--seed", kDefaultPermutationSeed, 0, std::numeric_limits<int>::max(),
                            error);
  }
  if (!parsed || !permutations || !seed) {
    WriteUsageError(kDiscriminateSpec, error, err);
    return 2;
  }
  const Result<GroupSource> choice = ChooseGroups(*parsed);
  if (!choice) return ReportGroupFailure(kDiscriminateSpec, choice.status(), err);
  const std::string& path = parsed->positional()[0];
  const auto read = ReadScoreTable(path, error);
  if (!read || read->objects() == 0) {
    err << kName << path << ": " << (read ? "the score file holds no object" : error) << "\n";
    return 1;
  }
  // The score file holds as many scores as were asked for when it was
  // written: by default the effective components.
  const auto components =
      parsed->IntValue("--pcs", read->components, 1, read->components, error);
  if (!components) {
    err << kName << path << ": " << error << " (the file holds PC1 to PC" << read->components
        << ")\n";
    return 2;
  }
  const auto sample = GroupSample(read->names, *choice, error);
  if (!sample) {
    err << kName << path << ": " << error << "\n";
    return 1;
  }
  WarnOfTableMismatch(kName, *sample, *choice, path, err);
  // The objects a table gives no group are left out of the analysis.
  const ScoreTable scores = Members(*read, sample->members);
  const ObjectGroups& groups = sample->groups;
  const int n = scores.objects();
  const auto data = FirstScores(scores, *components);
  const auto result = Discriminate(data, groups, error);
  if (!result) {
    err << kName << path << ": " << error << "\n";
    if (groups.count() == 1 && !GroupsAsked(*parsed))
      err << kName << kDefaultGroupsHint << "\n";
    else if (!parsed->Has("--pcs") && !DiscriminantRefusal(n, 1, groups))
      err << kName << "--pcs K analyses the first K scores only\n";
    return 1;
  }
  const PillaiResult test = PillaiTest(data, groups, *permutations, *seed);
  const DiscriminantReport report{scores, groups, *components,
                                  *result, test,    static_cast<std::uint64_t>(*seed)};
  if (const auto csv = parsed->Value("--csv")) {
    if (SameFile(*csv, path)) {
      err << kName << *csv << " is the score file itself; it is left as it is\n";
      return 1;
    }
    ReplacingFile file(*csv);
    if (file.ok()) WritePosteriorTable(file.stream(), report);
    if (!file.ok() || !file.Commit(&error)) {
      err << kName << *csv << ": " << (error.empty() ? "cannot write the file" : error) << "\n";
      return 1;
    }
  }
  out << kName << path << "\n";
  WriteDiscriminantReport(out, report);
  return 0;
}

}  // namespace tellix
