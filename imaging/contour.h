// The boundary image of the objects of a binary image.
#pragma once

#include "imaging/gray_image.h"

namespace tellix {

// Sets to 0 every interior pixel whose four edge neighbours are all
// non-zero, so objects keep only the pixels that touch the background or
// the border by an edge; the outermost rows and columns keep their values.
void ExtractBoundary(GrayImage& image);

}  // namespace tellix
