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
  std::optional<GroupPattern> pattern;
  std::optional<int> permutations, seed;
  if (parsed && error.empty()) {
    pattern = GroupOption(*parsed, error);
    permutations =
        parsed->IntValue("--permutations", kDefaultPermutations, 0, kMostPermutations, error);
    seed = parsed->IntValue("--seed", kDefaultPermutationSeed, 0, std::numeric_limits<int>::max(),
                            error);
  }
  if (!parsed || !pattern || !permutations || !seed) {
    WriteUsageError(kDiscriminateSpec, error, err);
    return 2;
  }
  const std::string& path = parsed->positional()[0];
  const auto scores = ReadScoreTable(path, error);
  if (!scores || scores->objects() == 0) {
    err << kName << path << ": " << (scores ? "the score file holds no object" : error) << "\n";
    return 1;
  }
  // The score file holds as many scores as were asked for when it was
  // written: by default the effective components.
  const auto components =
      parsed->IntValue("--pcs", scores->components, 1, scores->components, error);
  if (!components) {
    err << kName << path << ": " << error << " (the file holds PC1 to PC" << scores->components
        << ")\n";
    return 2;
  }
  const int n = scores->objects();
  const auto groups = AssignGroups(scores->names, *pattern, error);
  const auto data = FirstScores(*scores, *components);
  const auto result = groups ? Discriminate(data, *groups, error) : std::nullopt;
  if (!result) {
    err << kName << path << ": " << error << "\n";
    if (groups && groups->count() == 1 && !parsed->Has("--groups"))
      err << kName << kDefaultGroupsHint << "\n";
    else if (groups && !parsed->Has("--pcs") && !DiscriminantRefusal(n, 1, *groups))
      err << kName << "--pcs K analyses the first K scores only\n";
    return 1;
  }
  const PillaiResult test = PillaiTest(data, *groups, *permutations, *seed);
  const DiscriminantReport report{*scores, *groups, *components,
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
