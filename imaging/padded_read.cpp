/*
 * Reads bytes from a stream and fills whatever it cannot deliver with 255, so a short stream is no
 * error: the caller gets the count of real bytes, and nullopt only when the stream goes bad.
 */
#include "imaging/padded_read.h"

#include <algorithm>

namespace tellix {

std::optional<std::size_t> ReadPadded(std::istream& stream, std::span<std::uint8_t> bytes) {
  stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (stream.bad()) return std::nullopt;
  const auto got = static_cast<std::size_t>(stream.gcount());
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(got), bytes.end(), std::uint8_t{255});
  // A short read sets eofbit and failbit, which would make later reads fail.
  stream.clear();
  return got;
}

std::optional<std::size_t> ReadPadded(std::istream& stream, std::uint64_t offset,
                                      std::span<std::uint8_t> bytes) {
  // A failbit left from earlier would make seekg fail.
  stream.clear();
  stream.seekg(static_cast<std::streamoff>(offset));
  if (stream.bad()) return std::nullopt;
  if (stream.fail()) {  // a position the stream cannot reach holds no byte
    stream.clear();
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{255});
    return 0;
  }
  return ReadPadded(stream, bytes);
}

std::optional<std::uint64_t> StreamSize(std::istream& stream) {
  const auto here = stream.tellg();
  stream.seekg(0, std::ios::end);
  const auto end = stream.tellg();
  stream.seekg(here);
  // tellg gives -1 on failure.
  if (end < 0 || !stream.good()) return std::nullopt;
  return static_cast<std::uint64_t>(end);
}

}  // namespace tellix
