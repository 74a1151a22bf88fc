// What the fuzz targets share: the input as text, and a check that ends the
// run with a report when a property of the readers does not hold.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tellix::fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Image inputs may claim up to 2^30 pixels, which the libraries accept and
// read as 255 where the file ends; the targets read only images this small,
// so that one run stays fast. The bound itself is tested by ctest.
inline constexpr std::int64_t kMaxFuzzPixels = std::int64_t{1} << 20;

// Aborts (a finding) when `condition` is false.
inline void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "property failed: %s\n", what);
  std::abort();
}

}  // namespace tellix::fuzz
