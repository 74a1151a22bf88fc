/*
 * Reads a .nef file once, numbering the objects as they come and keeping those with a high enough
 * axis ratio; a failed read returns its status in place of the list gathered so far.
 */
#include "cli/ambiguous_objects.h"

#include "analysis/nef_objects.h"
#include "formats/harmonic_ellipse.h"

namespace tellix {

Result<std::vector<AmbiguousObject>> FindAmbiguousObjects(const std::filesystem::path& nef,
                                                          double ratio) {
  std::vector<AmbiguousObject> found;
  long long record = 0;
  const auto harmonics = ForEachNefObject(nef, [&](const NefRecord& object) {
    ++record;
    const HarmonicRow first{object.values[0], object.values[1], object.values[2], object.values[3]};
    const double objectRatio = HarmonicAxisRatio(first);
    // Strictly above: a ratio equal to the limit is left out.
    if (objectRatio > ratio) found.push_back({record, object.name, objectRatio});
  });
  if (!harmonics) return harmonics.status();
  return found;
}

}  // namespace tellix
