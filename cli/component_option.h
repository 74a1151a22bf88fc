// The --components option of the score and contour commands: how many
// principal components of a result file to use.
#pragma once

#include <filesystem>

#include "cli/arguments.h"
#include "formats/status.h"

namespace tellix {

// The count given (1 ... P), else the count the program's dialog proposes
// (the effective count within 1 ... 20). Damaged when the result file
// cannot be read, Refused when the count is out of range.
Result<int> ComponentCount(const Arguments& args, const std::filesystem::path& result);

}  // namespace tellix
