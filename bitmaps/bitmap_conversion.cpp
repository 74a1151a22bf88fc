/*
 * Moves pixels between bitmap rows and channel rows, working row by row on streams the caller has
 * opened. An input bitmap must stand at its first byte for the header read; after that each row is
 * fetched by an offset computed from the header. Outputs get their header first and then rows in
 * file order, top row first for channel files and bottom row first for bitmaps. A failure midway
 * leaves an output stream partly written, so the caller has to discard it.
 */
#include "bitmaps/bitmap_conversion.h"

#include <algorithm>
#include <vector>

#include "bitmaps/bitmap_header.h"
#include "imaging/padded_read.h"

namespace tellix {
namespace {

// The size is checked before the depth, so an 8-bit bitmap of zero width gives BadDimension, not
// NotBitmap.
ImageStatus ReadTrueColourHeader(std::istream& stream, BitmapHeader& header) {
  if (const ImageStatus status = ReadBitmapHeader(stream, header); status != ImageStatus::Ok)
    return status;
  return CheckTrueColour(header);
}

bool Write(std::ostream& stream, const std::vector<std::uint8_t>& bytes) {
  stream.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  return stream.good();
}

// Hands `row(y, pixels)` every image row of the bitmap whose header has been
// read, from the top, its pixels as stored (blue, green, red); rows past the
// end of a short file read as 255. `row` returns false to stop with
// WriteFailure.
template <typename Row>
ImageStatus ForEachImageRow(std::istream& bitmap, const BitmapHeader& header, Row&& row) {
  // Holds the pixels without the row padding. The padding needs no skipping, because each row is
  // read from its own offset.
  std::vector<std::uint8_t> stored(static_cast<std::size_t>(header.width) * kBytesPerPixel);
  for (int y = 0; y < header.height; ++y) {
    // Turns the image row into its place in the file: with height 2, y = 0 is stored row 1, which
    // for width 3 begins at dataStart + 12.
    const std::uint64_t storedRow = static_cast<std::uint64_t>(header.height - 1 - y);
    if (!ReadPadded(bitmap, header.dataStart + RowStride(header.width) * storedRow, stored))
      return ImageStatus::ReadFailure;
    if (!row(y, stored.data())) return ImageStatus::WriteFailure;
  }
  return ImageStatus::Ok;
}

// Channel c (0 red, 1 green, 2 blue) of `width` stored pixels.
void TakeChannel(const std::uint8_t* stored, int c, std::size_t width, std::uint8_t* channel) {
  // Stored pixels run blue, green, red, so red (c = 0) starts at byte 2 and blue (c = 2) at byte
  // 0.
  const std::uint8_t* from = stored + (2 - c);
  for (std::size_t x = 0; x < width; ++x) channel[x] = from[x * kBytesPerPixel];
}

}  // namespace

ImageStatus BitmapToChannels(std::istream& bitmap, const std::array<std::ostream*, 3>& rgb,
                             ChannelSize& size) {
  BitmapHeader header;
  if (const ImageStatus status = ReadTrueColourHeader(bitmap, header); status != ImageStatus::Ok)
    return status;
  for (std::ostream* channel : rgb)
    if (const ImageStatus status = WriteChannelHeader(*channel, header.width, header.height);
        status != ImageStatus::Ok)
      return status;
  const auto w = static_cast<std::size_t>(header.width);
  std::array<std::vector<std::uint8_t>, 3> rows;
  for (auto& row : rows) row.resize(w);
  // The three row buffers are reused for every row, so memory use grows with the width and not
  // with the height.
  const ImageStatus status = ForEachImageRow(bitmap, header, [&](int, const std::uint8_t* stored) {
    for (int c = 0; c < 3; ++c) {
      TakeChannel(stored, c, w, rows[c].data());
      if (!Write(*rgb[c], rows[c])) return false;
    }
    return true;
  });
  if (status != ImageStatus::Ok) return status;
  // Set only on success; after a failure the caller's size is unchanged.
  size = {header.width, header.height};
  return ImageStatus::Ok;
}

ImageStatus BitmapChannel(std::istream& bitmap, int channel, GrayImage& image) {
  // Checked before anything is read, since TakeChannel uses the index for pointer arithmetic.
  if (channel < 0 || channel > 2) return ImageStatus::OperationFailed;
  BitmapHeader header;
  if (const ImageStatus status = ReadTrueColourHeader(bitmap, header); status != ImageStatus::Ok)
    return status;
  // The pixels go to a local image that is moved out at the end, so a failed read leaves `image`
  // as it was.
  GrayImage read(header.width, header.height);
  const ImageStatus status =
      ForEachImageRow(bitmap, header, [&](int y, const std::uint8_t* stored) {
        TakeChannel(stored, channel, static_cast<std::size_t>(header.width), read.row(y));
        return true;
      });
  if (status == ImageStatus::Ok) image = std::move(read);
  return status;
}

// Needs one or three streams: the first size is taken without a check for an empty span, and with
// more than one stream the rows are indexed up to 2.
ImageStatus ChannelsToBitmap(std::span<std::istream* const> channels, bool shortIsFailure,
                             std::ostream& bitmap) {
  // Every header is read before the sizes are compared.
  std::vector<ChannelSize> sizes(channels.size());
  for (std::size_t i = 0; i < channels.size(); ++i)
    if (const ImageStatus status = ReadChannelHeader(*channels[i], sizes[i]);
        status != ImageStatus::Ok)
      return status;
  const ChannelSize size = sizes[0];
  for (const ChannelSize& own : sizes)
    if (own.width != size.width || own.height != size.height) return ImageStatus::BadDimension;
  if (const ImageStatus status = WriteBitmapHeader(bitmap, size.width, size.height);
      status != ImageStatus::Ok)
    return status;
  const auto w = static_cast<std::size_t>(size.width);
  std::vector<std::vector<std::uint8_t>> rows(channels.size(), std::vector<std::uint8_t>(w));
  // The padding bytes are zeroed here once; the loop below overwrites only the first 3 x width
  // bytes. For width 1 the stride is 4 and byte 3 stays 0.
  std::vector<std::uint8_t> stored(RowStride(size.width), 0);
  // Channel files hold the top row first, so they are read from their last row backwards while the
  // bitmap is written straight through.
  for (int y = size.height - 1; y >= 0; --y) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
      // The result holds the count of bytes really read, which is how a padded row is told from a
      // complete one.
      const auto got = ReadPadded(*channels[i], kChannelHeaderSize + std::uint64_t{w} * y, rows[i]);
      if (!got || (shortIsFailure && *got < w)) return ImageStatus::ReadFailure;
    }
    // Channels come as red, green, blue; a bitmap pixel is blue, green, red.
    for (std::size_t x = 0; x < w; ++x)
      for (std::size_t c = 0; c < 3; ++c)
        stored[x * kBytesPerPixel + c] = rows[rows.size() == 1 ? 0 : 2 - c][x];
    if (!Write(bitmap, stored)) return ImageStatus::WriteFailure;
  }
  return ImageStatus::Ok;
}

ImageStatus CutBitmap(std::istream& in, const PixelCorners& corners, std::ostream& out,
                      ChannelSize& size) {
  BitmapHeader header;
  if (const ImageStatus status = ReadTrueColourHeader(in, header); status != ImageStatus::Ok)
    return status;
  // This test has to come before the sizes are computed: with both corners inside the image, the
  // differences plus 1 cannot overflow.
  const auto inside = [](std::int32_t v, int side) { return v >= 0 && v < side; };
  if (!inside(corners.x1, header.width) || !inside(corners.x2, header.width) ||
      !inside(corners.y1, header.height) || !inside(corners.y2, header.height))
    return ImageStatus::BadDimension;
  // std::minmax returns references, here into `corners`, which outlives them; passing temporaries
  // instead would leave them dangling.
  const auto [x1, x2] = std::minmax(corners.x1, corners.x2);
  const auto [y1, y2] = std::minmax(corners.y1, corners.y2);
  // Both corners belong to the rectangle: columns 10 and 5 give 10 - 5 + 1 = 6.
  const int width = x2 - x1 + 1;
  const int height = y2 - y1 + 1;
  if (const ImageStatus status = WriteBitmapHeader(out, width, height); status != ImageStatus::Ok)
    return status;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * kBytesPerPixel);
  std::vector<std::uint8_t> stored(RowStride(width), 0);
  // The stored rows in file order: the bottom row of the rectangle first.
  for (int y = y2; y >= y1; --y) {
    const std::uint64_t storedRow = static_cast<std::uint64_t>(header.height - 1 - y);
    // Start of the stored row plus the x1 pixels left of the rectangle. In a 12 x 25 bitmap with
    // dataStart 54, row 20 and x1 = 5 give 54 + 36 x 4 + 15 = 213.
    const std::uint64_t offset = header.dataStart + RowStride(header.width) * storedRow +
                                 std::uint64_t{kBytesPerPixel} * static_cast<std::uint32_t>(x1);
    if (!ReadPadded(in, offset, pixels)) return ImageStatus::ReadFailure;
    // Fills the front of the row only; the zero padding behind it is kept for every row.
    std::copy(pixels.begin(), pixels.end(), stored.begin());
    if (!Write(out, stored)) return ImageStatus::WriteFailure;
  }
  size = {width, height};
  return ImageStatus::Ok;
}

}  // namespace tellix
