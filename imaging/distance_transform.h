// The Euclidean distance transform of a binary image: for every object
// pixel (non-zero) the squared distance to the nearest background pixel,
// the pixels outside the image counting as background.
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/gray_image.h"

namespace tellix {

// Row by row from the top, each row from the left; 0 for the background.
// Exact, by the lower envelope of parabolas along the columns and then the
// rows (Felzenszwalb and Huttenlocher).
std::vector<std::int64_t> SquaredDistances(const GrayImage& image);

}  // namespace tellix
