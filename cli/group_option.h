// The options that give the shape statistics commands their groups: a
// regular expression on the data names (--groups), or a specimen table
// (--table FILE.csv, its column --factor, by default the second), and the
// warnings for a table that does not match the data.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "analysis/group_source.h"
#include "cli/arguments.h"

namespace tellix {

inline const OptionSpec kGroupsOption = {"--groups", true, "PATTERN",
                                         "a regular expression whose first group is a name's group",
                                         "the part before the first _"};
inline const OptionSpec kTableOption = {
    "--table", true, "T.csv", "a specimen table: the record's name, then its factors", "", "csv"};
inline const OptionSpec kFactorOption = {
    "--factor", true, "COLUMN", "the column of the --table that groups", "the second column"};

// The source the options name, else the default rule (the part of a name
// before its first "_"). Refused for options that do not fit together, a
// bad expression or a table without the factor asked for (a usage mistake,
// as ReportFailure says it); the table's own failure when it cannot be read.
Result<GroupSource> ChooseGroups(const Arguments& args);

// Whether --groups or --table was given.
bool GroupsAsked(const Arguments& args);

// One warning line, after `label`, for the objects of `data` that the table
// gives no group (they are left out), and one for the table's rows that
// name no object of `data`. Nothing for a pattern.
void WarnOfTableMismatch(const std::string& label, const SampleGroups& sample,
                         const GroupSource& source, const std::string& data, std::ostream& err);

}  // namespace tellix
