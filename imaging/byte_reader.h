// Reads integers from a span of bytes and never past its end. A read that
// does not fit yields 0 and makes ok() false for good, so a caller reads a
// whole header and checks once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tellix {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t U8();
  std::uint16_t U16BE();
  std::uint16_t U16LE();
  std::uint32_t U32LE();
  std::int32_t S32LE() { return static_cast<std::int32_t>(U32LE()); }

  bool ok() const { return ok_; }
  std::size_t offset() const { return offset_; }

 private:
  // The next `count` bytes, or an empty span (and ok() false) when fewer are left.
  std::span<const std::uint8_t> Take(std::size_t count);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

}  // namespace tellix
