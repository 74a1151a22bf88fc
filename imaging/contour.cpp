/*
 * Reduces objects to their boundary by testing neighbours in an unchanged copy; clearing in place
 * would make pixels visited later look like boundary.
 */
#include "imaging/contour.h"

namespace tellix {

void ExtractBoundary(GrayImage& image) {
  const GrayImage source = image;
  for (int y = 1; y + 1 < source.height(); ++y)
    for (int x = 1; x + 1 < source.width(); ++x)
      if (source.at(x - 1, y) && source.at(x + 1, y) && source.at(x, y - 1) && source.at(x, y + 1))
        image.at(x, y) = 0;
}

}  // namespace tellix
