// What the "[DATA INFORMATION]" lines of a PCA result file tell beyond N and
// P, read by their place as the result window reads them: the analysed NEF
// file (line 3), the method (line 9) and the number of objects (line 11).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tellix {

struct ResultSource {
  std::string nefPath;
  bool covariance = true;
  std::int64_t objectCount = 0;
};

// Empty, with `error` set, when the file cannot be opened or does not begin
// with the information lines.
std::optional<ResultSource> ReadResultSource(const std::filesystem::path& path, std::string& error);

}  // namespace tellix
