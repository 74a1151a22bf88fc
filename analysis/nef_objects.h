// Every object of a NEF file, streamed record by record after its header,
// as the analysis reads it.
#pragma once

#include <filesystem>
#include <functional>

#include "formats/nef_record.h"
#include "formats/status.h"

namespace tellix {

// Calls `each` with every record in file order and gives N (from "#HARMO",
// else 20). Fails when the file cannot be opened (CannotOpen) or read
// (CannotRead), or holds no object or a record cut short or holding a
// number out of range (Damaged, naming the record); the message says where
// in the file, and the caller names the file.
Result<int> ForEachNefObject(const std::filesystem::path& path,
                             const std::function<void(const NefRecord&)>& each);

}  // namespace tellix
