// The --components option of the score and contour commands: how many
// principal components of a result file to use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cli/arguments.h"

namespace tellix {

// The count given (1 ... P), else the count the program's dialog proposes
// (the effective count within 1 ... 20). Empty, with `error` set, when the
// result file cannot be read or the count is out of range.
std::optional<int> ComponentCount(const Arguments& args, const std::filesystem::path& result,
                                  std::string& error);

}  // namespace tellix
