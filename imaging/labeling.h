// The labeling of the 8-connected objects of a binary image (every non-zero
// pixel is object). Objects are numbered in the order in which their first
// pixel is met when the rows are scanned from the top, each from the left;
// each gets its area and the start pixel of its outline.
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/gray_image.h"
#include "imaging/scan_rule.h"

namespace tellix {

struct LabeledObject {
  std::int32_t area;  // pixels; an area beyond 32 bits is held at the largest value
  std::int32_t sx;
  std::int32_t sy;
  bool operator==(const LabeledObject&) const = default;
};

// Clears the outermost rows and columns of `image`, so that no object
// touches the border, then sets to 0 every object of at most `minSize`
// pixels. Returns the objects that remain, in the order of their numbers.
std::vector<LabeledObject> LabelObjects(GrayImage& image, std::int32_t minSize, ScanRule rule);

}  // namespace tellix
