// The quality table of a trace: one row per image, for checking a batch
// without opening every contact sheet. It says how each image was
// binarised, how many objects were kept and why others were not, whether
// a scale was found and what area per pixel its records carry.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "formats/status.h"

namespace tellix {

struct ImageQuality {
  std::string image;
  std::string dataName;
  std::string failure;  // empty when the image was traced
  int threshold = 0;
  long long kept = 0;
  long long tooSmall = 0;  // dropped for their size
  long long atBorder = 0;  // reaching the border, traced without its outermost pixels
  std::string scale;       // "found", "not found" or "not looked for"
  long long scalePixels = 0;
  std::string areaPerPixel;  // as the records carry it
  std::vector<std::string> warnings;
};

// Writes the table, replacing `path` only when it is complete; the failure,
// naming the file, when it cannot.
Status WriteQualityTable(const std::filesystem::path& path,
                         const std::vector<ImageQuality>& images);

}  // namespace tellix
