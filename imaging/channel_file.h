// The channel file, in which the imaging and bitmap libraries hand one 8-bit
// channel of an image to each other: width and height as big-endian 16-bit
// values, then the pixels row by row from the top, without padding.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "imaging/gray_image.h"
#include "imaging/image_status.h"

namespace tellix {

inline constexpr int kChannelHeaderSize = 4;

// The file of one channel of a base path: base + ".r", ".g" or ".b" for the
// indexes 0, 1 and 2; nullopt for any other index.
std::optional<std::string> ChannelPath(const std::string& base, std::int32_t channel);

struct ChannelSize {
  int width = 0;
  int height = 0;
};

// Reads the header at the stream's start: EmptyFile when the stream holds no
// byte, ReadFailure when it fails or ends inside the header, BadDimension
// for a side of 0 or more than kMaxImagePixels pixels.
ImageStatus ReadChannelHeader(std::istream& stream, ChannelSize& size);

// Reads the header and the pixels. A file shorter than its header promises
// is read without failure, its missing pixels as 255; only a stream error
// while the pixels are read gives ReadFailure.
ImageStatus ReadChannel(std::istream& stream, GrayImage& image);

// Writes a header; BadDimension for a size that fails IsImageSize.
ImageStatus WriteChannelHeader(std::ostream& stream, std::int64_t width, std::int64_t height);

// Writes header and pixels; WriteFailure when the stream reports an error.
ImageStatus WriteChannel(std::ostream& stream, const GrayImage& image);

// The same on a path: CannotOpen when the file cannot be opened. The writer
// replaces the file only once it is complete, so a failed write leaves the
// previous file as it was.
ImageStatus ReadChannelFile(const std::string& path, GrayImage& image);
ImageStatus WriteChannelFile(const std::string& path, const GrayImage& image);

}  // namespace tellix
