// Why the analysis refused a NEF file, told afterwards: the library only
// returns a status, and the user needs the file, the line and the record to
// mend.
#pragma once

#include <filesystem>

#include "formats/status.h"

namespace tellix {

// The first failure of the NEF file's records read as the analysis reads
// them (a number missing or not a number, a value that is not finite), placed
// in the file: "NAME: line L: expected ..."; success when every record reads
// and is finite.
Status NefRecordsProblem(const std::filesystem::path& nefPath);

}  // namespace tellix
