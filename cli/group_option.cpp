/*
 * Turns the group options of a parsed command line into one source of groups, and reports
 * afterwards where a table and the data disagree. Options that contradict each other are refused
 * before the table is opened. The warnings are made from the lists kept in the grouped sample, so
 * they can be written only after the source has been applied to the data.
 */
#include "cli/group_option.h"

#include "cli/counted.h"

namespace tellix {
namespace {

void ListNames(const std::vector<std::string>& names, std::ostream& err) {
  // The separator goes before each name, a blank for the first, so "a" and "b" give " a, b"
  // straight after the caller's colon.
  for (std::size_t i = 0; i < names.size(); ++i) err << (i == 0 ? " " : ", ") << names[i];
  err << "\n";
}

}  // namespace

Result<GroupSource> ChooseGroups(const Arguments& args) {
  const auto expression = args.Value(kGroupsOption.name);
  const auto table = args.Value(kTableOption.name);
  if (expression && table)
    return Status(StatusCode::Refused, "--groups and --table are two sources of groups; give one");
  // This also catches --factor beside --groups, which the check above lets through because no
  // table was given.
  if (args.Has(kFactorOption.name) && !table)
    return Status(StatusCode::Refused,
                  "--factor names a column of the --table; give the table too");
  if (table) {
    auto read = SpecimenTable::Read(*table, args.Value(kFactorOption.name));
    if (!read) return read.status();
    return GroupSource(std::move(*read));
  }
  if (!expression) return GroupSource(GroupPattern());
  auto pattern = GroupPattern::FromExpression(*expression);
  if (!pattern) return pattern.status();
  return GroupSource(std::move(*pattern));
}

bool GroupsAsked(const Arguments& args) {
  return args.Has(kGroupsOption.name) || args.Has(kTableOption.name);
}

void WarnOfTableMismatch(const std::string& label, const SampleGroups& sample,
                         const GroupSource& source, const std::string& data, std::ostream& err) {
  const SpecimenTable* table = source.table();
  if (!table) return;
  const std::string tablePath = table->path().string();
  if (!sample.ungrouped.empty()) {
    const bool one = sample.ungrouped.size() == 1;
    err << label
        << "warning: " << Counted(static_cast<long long>(sample.ungrouped.size()), "object")
        << " of " << data << (one ? " has" : " have") << " no " << table->factor() << " in "
        << tablePath << (one ? " and is" : " and are") << " left out:";
    ListNames(sample.ungrouped, err);
  }
  if (!sample.unusedRows.empty()) {
    const bool one = sample.unusedRows.size() == 1;
    err << label << "warning: " << Counted(static_cast<long long>(sample.unusedRows.size()), "row")
        << " of " << tablePath << (one ? " names" : " name") << " no object of " << data << ":";
    ListNames(sample.unusedRows, err);
  }
}

}  // namespace tellix
