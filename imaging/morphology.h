// Opening and closing of a binary image. An erosion step spreads the pixels
// that are exactly 0, a dilation step those that are exactly 255; other
// values change only where they neighbour such a pixel.
#pragma once

#include <cstdint>

#include "imaging/gray_image.h"

namespace tellix {

// Connectivity 1 spreads over the 3 x 3 square; any other value over the
// five-pixel cross.
inline constexpr std::int32_t kSquareConnectivity = 1;

// `times` erosion steps, then `times` dilation steps (none for times <= 0).
void Opening(std::int32_t connectivity, std::int32_t times, GrayImage& image);
// `times` dilation steps, then `times` erosion steps.
void Closing(std::int32_t connectivity, std::int32_t times, GrayImage& image);

}  // namespace tellix
