// What the "[DATA INFORMATION]" lines of a PCA result file tell beyond N and
// P, read by their place as the result window reads them: the analysed NEF
// file (line 3), the method (line 9) and the number of objects (line 11).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "formats/status.h"

namespace tellix {

struct ResultSource {
  std::string nefPath;
  bool covariance = true;
  std::int64_t objectCount = 0;
};

// Fails, naming the file, when it cannot be opened (CannotOpen) or read
// (CannotRead), or does not begin with the information lines (Damaged,
// saying the line).
Result<ResultSource> ReadResultSource(const std::filesystem::path& path);

}  // namespace tellix
