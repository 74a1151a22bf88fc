// For tests: files of the source tree (the samples, a folder's test data),
// found from the tree's root whichever folder a test runs in, and the
// sample images the build draws.
//
//   const fs::path chains = SampleChains();
//   const fs::path bitmap = SourcePath("bitmaps/testdata/grey.bmp");
#pragma once

#include <filesystem>
#include <string>

namespace tellix {

// `relative` below the source tree's root: TELLIX_SOURCE_DIR (ctest sets
// it), else the tree this library was built from.
std::filesystem::path SourcePath(const std::string& relative);

// The sample chain code file of 24 leaves.
std::filesystem::path SampleChains();

// The folder the build draws the sample images into (leaves_NN.bmp,
// png/, families.txt).
std::filesystem::path SampleImages();

}  // namespace tellix
