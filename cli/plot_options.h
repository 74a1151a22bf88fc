// The options the plot commands share: the output file and its format, and
// a pair of components given as "--pcs 1,2".
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "cli/arguments.h"

namespace tellix {

// The two components (from 1) of "--pcs I,J", 1 and 2 by default; each at
// most `highest`, and not the same. Empty, with `error` set, otherwise.
std::optional<std::pair<int, int>> ComponentPair(const Arguments& args, int highest,
                                                 std::string& error);

}  // namespace tellix
