// The --groups option of the shape statistics commands: how the objects'
// groups are read from their data names.
#pragma once

#include <optional>
#include <string>

#include "analysis/object_groups.h"
#include "cli/arguments.h"

namespace tellix {

inline const OptionSpec kGroupsOption = {"--groups", true, "PATTERN",
                                         "a regular expression whose first group is a name's group",
                                         "the part before the first _"};

// The pattern given by --groups, else the default rule (the part of a name
// before its first "_"). Empty, with `error` set, for a bad expression.
std::optional<GroupPattern> GroupOption(const Arguments& args, std::string& error);

}  // namespace tellix
