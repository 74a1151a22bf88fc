// Every object of a NEF file, streamed record by record after its header,
// as the analysis reads it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "formats/nef_record.h"

namespace tellix {

// Calls `each` with every record in file order; returns N (from "#HARMO",
// else 20), or empty with `error` set when the file cannot be opened, holds
// no object, or a record is cut short or holds a number out of range.
std::optional<int> ForEachNefObject(const std::filesystem::path& path,
                                    const std::function<void(const NefRecord&)>& each,
                                    std::string& error);

}  // namespace tellix
