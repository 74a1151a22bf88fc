/*
 * Assembles integers byte by byte, so the result does not depend on the machine's byte order; Take
 * does the bounds check for all of them.
 */
#include "imaging/byte_reader.h"

namespace tellix {

std::span<const std::uint8_t> ByteReader::Take(std::size_t count) {
  // offset_ never passes the size, so the subtraction cannot wrap, while offset_ + count could. A
  // failed read leaves offset_ unchanged.
  if (!ok_ || bytes_.size() - offset_ < count) {
    ok_ = false;
    return {};
  }
  const auto taken = bytes_.subspan(offset_, count);
  offset_ += count;
  return taken;
}

std::uint8_t ByteReader::U8() {
  const auto b = Take(1);
  return b.empty() ? 0 : b[0];
}

std::uint16_t ByteReader::U16BE() {
  const auto b = Take(2);
  return b.empty() ? 0 : static_cast<std::uint16_t>(b[0] << 8 | b[1]);
}

std::uint16_t ByteReader::U16LE() {
  const auto b = Take(2);
  return b.empty() ? 0 : static_cast<std::uint16_t>(b[1] << 8 | b[0]);
}

std::uint32_t ByteReader::U32LE() {
  const auto b = Take(4);
  if (b.empty()) return 0;
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

}  // namespace tellix
