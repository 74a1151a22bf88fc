// How much of each pixel a polygon covers, from 0 to 1: exact along the rows
// and sampled four times per pixel down the columns, which is the soft edge
// a scanner or a camera gives an outline.
#pragma once

#include <vector>

#include "tools/sample_images/leaf_outline.h"

namespace tellix::samples {

struct Coverage {
  int left = 0, top = 0, width = 0, height = 0;  // the pixels the polygon touches
  std::vector<float> value;                      // row by row from the top

  float At(int x, int y) const {
    return value[static_cast<std::size_t>(y - top) * width + x - left];
  }
};

// The polygon's coverage of the pixels of an image `width` x `height`; the
// parts outside the image are cut off.
Coverage Cover(const Polygon& polygon, int width, int height);

}  // namespace tellix::samples
