// The filters over a square window: for size a and h = a / 2, the window of
// the pixel (x, y) is columns x - h ... x + h - 1 and rows y - h ... y + h - 1,
// 2h x 2h pixels, and the pixels h <= x < width - h, h <= y < height - h are
// computed. Each writes into `result` (a copy of `source`) only those pixels.
#pragma once

#include "imaging/gray_image.h"

namespace tellix {

void MinimumFilter(const GrayImage& source, int h, GrayImage& result);
void MaximumFilter(const GrayImage& source, int h, GrayImage& result);
// The window's sum divided by its pixel count, rounded down.
void MeanFilter(const GrayImage& source, int h, GrayImage& result);
// The value at index count / 2 of the sorted window (the upper middle one).
void MedianFilter(const GrayImage& source, int h, GrayImage& result);

}  // namespace tellix
