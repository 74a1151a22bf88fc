// The grey-level histogram of a channel and the threshold that the
// discriminant criterion (Otsu's) finds in it.
#pragma once

#include <cstdint>
#include <span>

#include "imaging/gray_image.h"

namespace tellix {

inline constexpr int kGreyLevels = 256;

// The pixels of columns x0 <= x < x1 and rows y0 <= y < y1.
struct PixelRect {
  std::int64_t x0, y0, x1, y1;
};

// Counts the pixels of `rect` that lie inside the image: entry g of
// `histogram` (kGreyLevels doubles) becomes the share of the counted pixels
// whose level is g. Returns the number of pixels counted; when it is 0 the
// histogram is all 0.
std::uint64_t CountHistogram(const GrayImage& image, const PixelRect& rect,
                             std::span<double> histogram);

// The level k whose split into 0 ... k and k + 1 ... 255 maximises the
// between-class variance; ties keep the smallest k, and a histogram that
// gives no positive variance (a single level) gives 0.
std::int32_t DiscriminantThreshold(std::span<const double> histogram);

}  // namespace tellix
