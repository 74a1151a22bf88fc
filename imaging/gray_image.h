// One 8-bit image channel in memory: width x height bytes, row by row from
// the top row down, each row from left to right. In a binary image an
// object pixel is non-zero (255 as the libraries write it) and a
// background pixel 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tellix {

// The largest width or height a channel file can hold (16 bits).
inline constexpr int kMaxImageSide = 65535;

// True for a width or height of 1 ... kMaxImageSide.
inline bool IsImageSide(std::int64_t side) {
  return side >= 1 && side <= kMaxImageSide;
}

// The most pixels an image may have: 2^30, over fifteen times a 600-dpi scan
// of a herbarium sheet. A header claiming more is refused before anything is
// allocated or written, so a few bytes cannot cost gigabytes.
inline constexpr std::int64_t kMaxImagePixels = std::int64_t{1} << 30;

// True when both sides pass IsImageSide and the image holds at most
// kMaxImagePixels.
inline bool IsImageSize(std::int64_t width, std::int64_t height) {
  return IsImageSide(width) && IsImageSide(height) && width * height <= kMaxImagePixels;
}

class GrayImage {
 public:
  GrayImage() = default;
  // The size must pass IsImageSize. Every pixel starts as `fill`.
  GrayImage(int width, int height, std::uint8_t fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  std::uint8_t& at(int x, int y) { return pixels_[Index(x, y)]; }
  std::uint8_t at(int x, int y) const { return pixels_[Index(x, y)]; }
  std::uint8_t* row(int y) { return pixels_.data() + Index(0, y); }
  const std::uint8_t* row(int y) const { return pixels_.data() + Index(0, y); }
  std::span<std::uint8_t> pixels() { return pixels_; }
  std::span<const std::uint8_t> pixels() const { return pixels_; }

  bool operator==(const GrayImage&) const = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace tellix
