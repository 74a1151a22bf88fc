// Touching objects taken apart: seeds on a scanner bed or grains that lie
// against each other form one object in a binary image. Their distance
// transform has a peak in each of them and a saddle where they touch; the
// watershed of the transform runs through the saddle, and its pixels are
// cleared, so that the labeling finds the pieces as objects of their own.
// A saddle only cuts where the neck is deep: the lobes of one leaf, whose
// bases are nearly as wide as the lobes themselves, stay together.
#pragma once

#include <cstdint>

#include "imaging/gray_image.h"

namespace tellix {

// Two pieces are cut apart only where the neck between them is narrower
// than this share of the smaller piece: the distance to the background at
// the saddle at most (1 - kMinNeckDepth) times the smaller piece's peak.
inline constexpr double kMinNeckDepth = 0.5;
// ... and lower than its peak by at least this many pixels, so that the
// ragged edge of a small object does not split it.
inline constexpr double kMinNeckPixels = 2;

// Clears the watershed pixels between the pieces of every object of
// `image` (non-zero pixels, 8-connected). Returns the number of pixels
// cleared.
std::int64_t SeparateTouching(GrayImage& image);

}  // namespace tellix
