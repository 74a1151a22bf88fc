// The neighbourhood filters of the local filter. Pixels a mode does not
// compute (the border strip of modes 1 ... 7) keep the source's values.
#pragma once

#include <cstdint>

#include "imaging/gray_image.h"

namespace tellix {

enum LocalFilterMode : std::int32_t {
  kMinimumFilter = 1,
  kMaximumFilter = 2,
  kMeanFilter = 3,
  kMedianFilter = 4,
  kRobertsFilter = 5,
  kEdgeSumFilter = 6,
  kLaplacianFilter = 7,
  kMosaicFilter = 8,
};

// True for a mode of 1 ... 8 whose size gives something to compute: the
// window modes 1 ... 4 need a size of at least 2 (size 3 is a 2 x 2 window),
// the mosaic a block of at least 1; modes 5 ... 7 do not use the size.
bool IsLocalFilter(std::int32_t mode, std::int32_t size);

// Replaces the image by its filtered image; the arguments must pass
// IsLocalFilter.
void ApplyLocalFilter(std::int32_t mode, std::int32_t size, GrayImage& image);

}  // namespace tellix
