// The sample the suite ships: a number of leaf images drawn from fixed
// seeds, as 24-bit bitmaps in a folder and as PNG files in its "png"
// subfolder, with a list that names the family of every leaf object.
#pragma once

#include <filesystem>
#include <string>

#include "formats/status.h"

namespace tellix::samples {

struct SampleSettings {
  int images = 12;
  int width = 1200, height = 900;
  bool png = true;  // also write png/<name>.png
};

// The list of families written beside the images. Each line after the
// comment names one object as the tracer names it (the image's name, "_"
// and the object's number, the scale square not counted), its family and
// the outline's bounds in pixels.
inline constexpr const char* kFamilyListName = "families.txt";

// The same families as a specimen table (analysis/specimen_table.h), which
// the shape statistics commands take with --table: "name,family".
inline constexpr const char* kFamilyTableName = "families.csv";

// The name of image `index` (1, 2, ...) without its extension: leaves_01.
std::string ImageName(int index);

// Writes the sample into `folder` (created when missing), drawing the
// images on every core; CannotWrite, naming the file, when one cannot be
// written.
Status WriteSample(const std::filesystem::path& folder, const SampleSettings& settings);

}  // namespace tellix::samples
