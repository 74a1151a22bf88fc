/*
 * Translates between the little-endian header bytes of a bitmap and BitmapHeader. Reading checks
 * the fields in file order and stops at the first problem, so the order of the checks decides
 * which status a file with several faults gets. Depth and compression are only stored by the read;
 * CheckTrueColour judges them afterwards. Writing produces one fixed layout with the pixel rows
 * directly after the headers.
 */
#include "bitmaps/bitmap_header.h"

#include <array>
#include <limits>

#include "imaging/byte_reader.h"
#include "imaging/byte_writer.h"
#include "imaging/gray_image.h"
#include "imaging/padded_read.h"

namespace tellix {
namespace {

constexpr std::uint8_t kSignature[2] = {'B', 'M'};
constexpr std::uint16_t kPlanes = 1;
constexpr std::uint16_t kTrueColourBits = 24;
constexpr std::uint32_t kNoCompression = 0;

}  // namespace

ImageStatus ReadBitmapHeader(std::istream& stream, BitmapHeader& header) {
  // Peeking tells a stream without a byte from one that ends inside the headers, which gets a
  // different status.
  if (stream.peek() == std::istream::traits_type::eof())
    return stream.bad() ? ImageStatus::ReadFailure : ImageStatus::EmptyFile;
  std::array<std::uint8_t, kBitmapHeaderSize> bytes{};
  stream.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
  if (stream.bad()) return ImageStatus::ReadFailure;
  // The reader sees only the bytes that arrived, so a field beyond a cut shows up in ok().
  ByteReader reader(
      std::span<const std::uint8_t>(bytes).first(static_cast<std::size_t>(stream.gcount())));
  // A short read sets the end and fail bits; left set, they would make later seeks on this stream
  // fail.
  stream.clear();

  // Compared before ok() is asked, so a lone "B" gives NotBitmap and not ReadFailure.
  if (reader.U8() != kSignature[0] || reader.U8() != kSignature[1]) return ImageStatus::NotBitmap;
  reader.U32LE();  // file size
  reader.U16LE();  // reserved
  reader.U16LE();
  const std::uint32_t dataOffset = reader.U32LE();
  const std::uint32_t infoSize = reader.U32LE();
  if (!reader.ok()) return ImageStatus::ReadFailure;
  // Must precede the fields below: a 12-byte core header arranges its width and height
  // differently.
  if (infoSize < kInfoHeaderSize) return ImageStatus::NotBitmap;
  const std::int32_t width = reader.S32LE();
  const std::int32_t height = reader.S32LE();
  reader.U16LE();  // planes
  header.bitsPerPixel = reader.U16LE();
  header.compression = reader.U32LE();
  for (int field = 0; field < 5; ++field) reader.U32LE();  // size, resolutions, colours
  if (!reader.ok()) return ImageStatus::ReadFailure;
  // Height is read as signed, so a top-down bitmap arrives negative and is refused here.
  if (!IsImageSize(width, height)) return ImageStatus::BadDimension;
  header.width = width;
  header.height = height;

  const auto fileSize = StreamSize(stream);
  if (!fileSize) return ImageStatus::ReadFailure;
  // Added in 64 bits, because an infoSize near the 32-bit limit would wrap. With infoSize 40 the
  // end is 54: in a file of 86 bytes a data offset of 62 is used, while 20 or 5000 falls back to
  // 54.
  const std::uint64_t infoEnd = std::uint64_t{kFileHeaderSize} + infoSize;
  header.dataStart = dataOffset >= infoEnd && dataOffset < *fileSize ? dataOffset : infoEnd;
  return ImageStatus::Ok;
}

ImageStatus CheckTrueColour(const BitmapHeader& header) {
  if (header.bitsPerPixel != kTrueColourBits) return ImageStatus::NotBitmap;
  if (header.compression != kNoCompression) return ImageStatus::Compressed;
  return ImageStatus::Ok;
}

ImageStatus WriteBitmapHeader(std::ostream& stream, std::int64_t width, std::int64_t height) {
  if (!IsImageSize(width, height)) return ImageStatus::BadDimension;
  // For 1 x 2 pixels this is 54 + 4 x 2 = 62. The size check above guarantees a positive height,
  // so its conversion to unsigned is harmless.
  const std::uint64_t fileSize = kBitmapHeaderSize + RowStride(width) * height;
  if (fileSize > std::numeric_limits<std::uint32_t>::max()) return ImageStatus::BadDimension;
  ByteWriter bytes;
  bytes.U8(kSignature[0]);
  bytes.U8(kSignature[1]);
  bytes.U32LE(static_cast<std::uint32_t>(fileSize));
  bytes.U16LE(0);  // reserved
  bytes.U16LE(0);
  bytes.U32LE(kBitmapHeaderSize);  // data offset
  bytes.U32LE(kInfoHeaderSize);
  bytes.U32LE(static_cast<std::uint32_t>(width));
  // Positive, which declares the rows bottom up; the code that writes the rows relies on that.
  bytes.U32LE(static_cast<std::uint32_t>(height));
  bytes.U16LE(kPlanes);
  bytes.U16LE(kTrueColourBits);
  bytes.U32LE(kNoCompression);
  for (int field = 0; field < 5; ++field) bytes.U32LE(0);  // size, resolutions, colours
  return bytes.WriteTo(stream) ? ImageStatus::Ok : ImageStatus::WriteFailure;
}

}  // namespace tellix
