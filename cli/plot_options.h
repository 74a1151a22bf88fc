// The options the plot commands share: the output file and its format, and
// a pair of components given as "--pcs 1,2".
#pragma once

#include <utility>

#include "cli/arguments.h"
#include "formats/status.h"

namespace tellix {

// The two components (from 1) of "--pcs I,J", 1 and 2 by default; each at
// most `highest`, and not the same; Refused otherwise.
Result<std::pair<int, int>> ComponentPair(const Arguments& args, int highest);

}  // namespace tellix
