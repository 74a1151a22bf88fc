// The headers of an uncompressed 24-bit Windows bitmap: the 14-byte file
// header and the information header, little-endian. Rows are stored bottom
// up, each pixel as blue, green, red, each row padded to a multiple of 4
// bytes.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "imaging/image_status.h"

namespace tellix {

inline constexpr std::uint32_t kFileHeaderSize = 14;
inline constexpr std::uint32_t kInfoHeaderSize = 40;  // the fields that are read
inline constexpr std::uint32_t kBitmapHeaderSize = kFileHeaderSize + kInfoHeaderSize;
inline constexpr int kBytesPerPixel = 3;

struct BitmapHeader {
  int width = 0;
  int height = 0;  // positive: rows stored bottom up
  std::uint16_t bitsPerPixel = 0;
  std::uint32_t compression = 0;
  // Where the first stored row (the image's bottom row) begins: the data
  // offset of the file header when it lies at or after the end of the
  // information header and inside the file, else the end of the
  // information header.
  std::uint64_t dataStart = 0;
};

// The bytes of one stored row: 3 x width rounded up to a multiple of 4.
inline std::uint64_t RowStride(std::int64_t width) {
  return (static_cast<std::uint64_t>(width) * kBytesPerPixel + 3) / 4 * 4;
}

// Reads both headers from the start of the stream: EmptyFile for a stream
// without a byte, NotBitmap without the "BM" signature or for an
// information header shorter than kInfoHeaderSize, ReadFailure when the
// stream fails or ends inside the headers, BadDimension for a side that is
// not positive or larger than a channel file can hold, or for more than
// kMaxImagePixels pixels.
ImageStatus ReadBitmapHeader(std::istream& stream, BitmapHeader& header);

// NotBitmap for a depth other than 24 bits, Compressed for a compression.
ImageStatus CheckTrueColour(const BitmapHeader& header);

// Writes the 54-byte headers of a 24-bit bitmap; BadDimension for a size
// that fails IsImageSize or a file too large for its 32-bit size field.
ImageStatus WriteBitmapHeader(std::ostream& stream, std::int64_t width, std::int64_t height);

}  // namespace tellix
