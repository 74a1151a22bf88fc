// The objects of a .nef file whose first-harmonic ellipse is nearly a
// circle. Their first-harmonic orientation is decided by small details, so
// one of them may lie half a turn off its peers; a user checks these by eye
// (Orbisk marks them too) before trusting the sample's analysis.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "formats/status.h"

namespace tellix {

struct AmbiguousObject {
  long long record;  // 1 for the file's first object
  std::string name;
  double ratio;  // minor to major axis of the first harmonic
};

// The objects whose ratio is above `ratio`, in file order; fails as
// ForEachNefObject does when the file cannot be read whole.
Result<std::vector<AmbiguousObject>> FindAmbiguousObjects(const std::filesystem::path& nef,
                                                          double ratio);

}  // namespace tellix
