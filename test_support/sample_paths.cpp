/*
 * Joins or returns paths without checking that anything exists there.
 */
#include "test_support/sample_paths.h"

#include <cstdlib>

namespace tellix {

std::filesystem::path SourcePath(const std::string& relative) {
  const char* root = std::getenv("TELLIX_SOURCE_DIR");
  // A variable set but empty counts as unset; an absolute `relative` replaces the root.
  return std::filesystem::path(root && *root ? root : TELLIX_BUILT_SOURCE_DIR) / relative;
}

std::filesystem::path SampleChains() {
  return SourcePath("samples/leaves.chc");
}

std::filesystem::path SampleImages() { return TELLIX_SAMPLE_IMAGES; }

}  // namespace tellix
