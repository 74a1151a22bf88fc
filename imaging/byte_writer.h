// Collects the bytes of a binary header in the byte order the format wants,
// so that a header reaches its stream in one write.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace tellix {

class ByteWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void U16BE(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value >> 8));
    U8(static_cast<std::uint8_t>(value));
  }
  void U16LE(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
  }
  void U32LE(std::uint32_t value) {
    U16LE(static_cast<std::uint16_t>(value));
    U16LE(static_cast<std::uint16_t>(value >> 16));
  }

  // True when the stream took every byte.
  bool WriteTo(std::ostream& stream) const {
    stream.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    return stream.good();
  }

 private:
  std::string bytes_;
};

}  // namespace tellix
