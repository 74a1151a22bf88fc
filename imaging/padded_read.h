// Reads a stretch of a binary file the way a byte-by-byte reader of the C
// library fills a byte array: a byte past the end of the file reads as 255
// (the end-of-file value cut to 8 bits), so a short file gives its missing
// pixels the value 255 instead of failing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <span>

namespace tellix {

// Fills `bytes` from `offset` of the stream and returns how many of them the
// file really held (the rest are 255), or nullopt when the stream reports an
// error. The stream's end-of-file state is cleared again for the next read.
std::optional<std::size_t> ReadPadded(std::istream& stream, std::uint64_t offset,
                                      std::span<std::uint8_t> bytes);

// The same from wherever the stream stands.
std::optional<std::size_t> ReadPadded(std::istream& stream, std::span<std::uint8_t> bytes);

// The size of a seekable stream in bytes, or nullopt on an error.
std::optional<std::uint64_t> StreamSize(std::istream& stream);

}  // namespace tellix
