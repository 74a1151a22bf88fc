// The conversions between 24-bit bitmaps and channel files, on streams: the
// exported functions open the files and hand their streams here.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <span>

#include "imaging/channel_file.h"
#include "imaging/gray_image.h"
#include "imaging/image_status.h"

namespace tellix {

// Splits a bitmap into its red, green and blue channels. Rows past the end
// of a short file read as 255. `size` receives the image's size.
ImageStatus BitmapToChannels(std::istream& bitmap, const std::array<std::ostream*, 3>& rgb,
                             ChannelSize& size);

// Reads channel `channel` (0 red, 1 green, 2 blue) of a bitmap into
// `image`, the pixels BitmapToChannels writes to that channel's file.
ImageStatus BitmapChannel(std::istream& bitmap, int channel, GrayImage& image);

// Writes a bitmap from channel files: from three (red, green, blue), which
// must have one size (else BadDimension), or from one, whose value becomes
// blue, green and red alike. With `shortIsFailure` a channel file that ends
// before its last pixel gives ReadFailure; otherwise its missing pixels are
// 255.
ImageStatus ChannelsToBitmap(std::span<std::istream* const> channels, bool shortIsFailure,
                             std::ostream& bitmap);

// The corners of a rectangle in image pixels, y counted from the top row.
struct PixelCorners {
  std::int32_t x1, y1, x2, y2;
};

// Writes the pixels of columns x1 ... x2 and rows y1 ... y2 of a bitmap, in
// whichever order the corners come, as a new bitmap; BadDimension when a
// corner lies outside the image. `size` receives the new size.
ImageStatus CutBitmap(std::istream& in, const PixelCorners& corners, std::ostream& out,
                      ChannelSize& size);

}  // namespace tellix
