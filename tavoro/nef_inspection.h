// What the NEF information window shows of a NEF file before an analysis:
// its header (the leading "#" lines, with the constant flags of "#CONST"
// and the harmonic count of "#HARMO") and its first lines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "formats/nef_file.h"

namespace tellix {

// The memo shows at most this many lines of the file.
inline constexpr int kNefMemoLines = 100;

struct NefInspection {
  NefHeader header;
  std::vector<std::string> firstLines;  // at most kNefMemoLines, without line ends
};

// Fails when the file cannot be opened (CannotOpen) or its header is
// damaged ("line N: expected ...").
Result<NefInspection> InspectNef(const std::filesystem::path& path);

}  // namespace tellix
