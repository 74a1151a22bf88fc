// Whether two paths name one file, also through a link or another spelling
// of the path: a writer must never replace the file it is reading.
#pragma once

#include <filesystem>

namespace tellix {

// True when both exist and are the same file; false when either is missing.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace tellix
