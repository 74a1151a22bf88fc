// A colour image in memory and its two file forms: the uncompressed 24-bit
// Windows bitmap the tracer reads as it is, and PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tellix::samples {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // red, green, blue per pixel, rows from the top

  RgbImage(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) {}
  std::uint8_t* Pixel(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// Both false when the file cannot be written whole.
bool WriteBmp24(const RgbImage& image, const std::filesystem::path& path);
bool WritePng(const RgbImage& image, const std::filesystem::path& path);

}  // namespace tellix::samples
