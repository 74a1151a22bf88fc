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

inline const OptionSpec kGroupsOption = {"--groups", true};
inline const OptionSpec kTableOption = {"--table", true};
inline const OptionSpec kFactorOption = {"--factor", true};

// The source the options name, else the default rule (the part of a name
// before its first "_"). Refused for options that do not fit together, a
// bad expression or a table without the factor asked for (a usage mistake,
// exit status 2); the table's own failure when it cannot be read.
Result<GroupSource> ChooseGroups(const Arguments& args);

// The exit status for a failure of ChooseGroups.
int GroupFailureStatus(const Status& failure);

// Whether --groups or --table was given.
bool GroupsAsked(const Arguments& args);

// One warning line, after `label`, for the objects of `data` that the table
// gives no group (they are left out), and one for the table's rows that
// name no object of `data`. Nothing for a pattern.
void WarnOfTableMismatch(const std::string& label, const SampleGroups& sample,
                         const GroupSource& source, const std::string& data, std::ostream& err);

}  // namespace tellix
