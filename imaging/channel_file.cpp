/*
 * Reads and writes one 8-bit channel as a four-byte size header followed by the raw pixels. The
 * functions that take a path only open the file and hand its stream to the stream functions, which
 * deal with the header first and go on to the pixels only when its size is usable. Reading
 * allocates the image from the header's size; writing goes through a ReplacingFile, whose Commit
 * has to come last.
 */
#include "imaging/channel_file.h"

#include <array>
#include <fstream>

#include "formats/files/replacing_file.h"
#include "imaging/byte_reader.h"
#include "imaging/byte_writer.h"
#include "imaging/padded_read.h"

namespace tellix {

std::optional<std::string> ChannelPath(const std::string& base, std::int32_t channel) {
  static constexpr std::array<const char*, 3> kExtensions = {".r", ".g", ".b"};
  if (channel < 0 || channel >= static_cast<std::int32_t>(kExtensions.size())) return std::nullopt;
  return base + kExtensions[static_cast<std::size_t>(channel)];
}

ImageStatus ReadChannelHeader(std::istream& stream, ChannelSize& size) {
  // Peeking separates a stream without a single byte from one that ends inside the header, which
  // the reads below could not tell apart.
  if (stream.peek() == std::istream::traits_type::eof())
    return stream.bad() ? ImageStatus::ReadFailure : ImageStatus::EmptyFile;
  std::array<std::uint8_t, kChannelHeaderSize> header{};
  stream.read(reinterpret_cast<char*>(header.data()), header.size());
  // The reader gets only the bytes that really arrived. Were it given the whole zero-filled array,
  // a header cut after three bytes would pass for a complete one.
  ByteReader reader(
      std::span<const std::uint8_t>(header).first(static_cast<std::size_t>(stream.gcount())));
  const int width = reader.U16BE();
  const int height = reader.U16BE();
  if (!reader.ok() || stream.bad()) return ImageStatus::ReadFailure;
  if (!IsImageSize(width, height)) return ImageStatus::BadDimension;
  size = {width, height};
  return ImageStatus::Ok;
}

ImageStatus ReadChannel(std::istream& stream, GrayImage& image) {
  ChannelSize size;
  if (const ImageStatus status = ReadChannelHeader(stream, size); status != ImageStatus::Ok)
    return status;
  // Reached only with a checked size, so at most 2^30 bytes are allocated; after a header error
  // the caller's image is still the old one.
  image = GrayImage(size.width, size.height);
  return ReadPadded(stream, image.pixels()) ? ImageStatus::Ok : ImageStatus::ReadFailure;
}

ImageStatus WriteChannelHeader(std::ostream& stream, std::int64_t width, std::int64_t height) {
  // The check must precede the narrowing casts: 65536 would become 0 in 16 bits.
  if (!IsImageSize(width, height)) return ImageStatus::BadDimension;
  ByteWriter header;
  header.U16BE(static_cast<std::uint16_t>(width));
  header.U16BE(static_cast<std::uint16_t>(height));
  return header.WriteTo(stream) ? ImageStatus::Ok : ImageStatus::WriteFailure;
}

ImageStatus WriteChannel(std::ostream& stream, const GrayImage& image) {
  if (const ImageStatus status = WriteChannelHeader(stream, image.width(), image.height());
      status != ImageStatus::Ok)
    return status;
  const auto pixels = image.pixels();
  stream.write(reinterpret_cast<const char*>(pixels.data()),
               static_cast<std::streamsize>(pixels.size()));
  return stream.good() ? ImageStatus::Ok : ImageStatus::WriteFailure;
}

ImageStatus ReadChannelFile(const std::string& path, GrayImage& image) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream.is_open()) return ImageStatus::CannotOpen;
  return ReadChannel(stream, image);
}

ImageStatus WriteChannelFile(const std::string& path, const GrayImage& image) {
  ReplacingFile file(path);
  if (!file.opened().ok()) return ImageStatus::CannotOpen;
  // Returning here skips Commit, so the previous file stays in place.
  if (const ImageStatus status = WriteChannel(file.stream(), image); status != ImageStatus::Ok)
    return status;
  return file.Commit().ok() ? ImageStatus::Ok : ImageStatus::WriteFailure;
}

}  // namespace tellix
