// A TIFF file of several pages, which Qt's writer cannot make.
#pragma once

#include <cstdint>
#include <string>

namespace tellix::test_tiff {

inline void PutLittle(std::string& out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out += static_cast<char>(value >> (8 * i));
}

// An uncompressed grey little-endian TIFF of `pages` pages of 16 x 8
// pixels: the header, every page's directory, then the pixels of each.
inline std::string Tiff(int pages) {
  constexpr int kWidth = 16, kHeight = 8, kEntries = 9;
  constexpr int kDirectorySize = 2 + 12 * kEntries + 4;
  std::string out = "II*";
  out += '\0';
  PutLittle(out, 8, 4);
  const std::uint32_t pixelsAt = 8 + pages * kDirectorySize;
  for (int page = 0; page < pages; ++page) {
    PutLittle(out, kEntries, 2);
    const auto entry = [&](int tag, int type, std::uint32_t value) {
      PutLittle(out, tag, 2);
      PutLittle(out, type, 2);
      PutLittle(out, 1, 4);
      PutLittle(out, value, 4);
    };
    entry(256, 3, kWidth);
    entry(257, 3, kHeight);
    entry(258, 3, 8);  // bits per sample
    entry(259, 3, 1);  // no compression
    entry(262, 3, 1);  // black is zero
    entry(273, 4, pixelsAt + page * kWidth * kHeight);
    entry(277, 3, 1);  // samples per pixel
    entry(278, 3, kHeight);
    entry(279, 4, kWidth * kHeight);
    PutLittle(out, page + 1 < pages ? 8 + (page + 1) * kDirectorySize : 0, 4);
  }
  for (int page = 0; page < pages; ++page) out += std::string(kWidth * kHeight, '\x80');
  return out;
}

}  // namespace tellix::test_tiff
