// For benchmarks: channels the size of a 12-megapixel photo (4000 x 3000).
#pragma once

#include <algorithm>
#include <cmath>
#include <random>

#include "imaging/gray_image.h"

namespace tellix {

inline constexpr int kPhotoWidth = 4000;
inline constexpr int kPhotoHeight = 3000;

// A binary image of 2,000 objects, 50 x 40 irregular blobs of 300 to 2,000
// pixels, some of them with holes, and grains of noise between them.
inline GrayImage BlobImage() {
  GrayImage image(kPhotoWidth, kPhotoHeight);
  std::mt19937 random(2000);
  std::uniform_real_distribution<double> radius(10, 25);
  std::uniform_real_distribution<double> wobble(0, 1);
  std::bernoulli_distribution grain(0.002);
  for (int row = 0; row < 40; ++row)
    for (int col = 0; col < 50; ++col) {
      const int cx = 40 + col * 80;
      const int cy = 37 + row * 75;
      const double r = radius(random);
      const double a = wobble(random) * 0.3;
      const double phase = wobble(random) * 6.28;
      const bool hole = wobble(random) < 0.2;
      for (int y = cy - 36; y < cy + 36; ++y)
        for (int x = cx - 39; x < cx + 39; ++x) {
          const double dx = x - cx;
          const double dy = y - cy;
          const double d = std::sqrt(dx * dx + dy * dy);
          const double edge = r * (1 + a * std::sin(3 * std::atan2(dy, dx) + phase));
          if (d <= edge && !(hole && d < r / 4)) image.at(x, y) = 255;
        }
    }
  for (auto& v : image.pixels())
    if (grain(random)) v = 255;
  return image;
}

// A grey photo: smooth shading with noise.
inline GrayImage GreyImage() {
  GrayImage image(kPhotoWidth, kPhotoHeight);
  std::mt19937 random(12);
  std::uniform_int_distribution<int> noise(-20, 20);
  for (int y = 0; y < kPhotoHeight; ++y)
    for (int x = 0; x < kPhotoWidth; ++x)
      image.at(x, y) = static_cast<std::uint8_t>(std::clamp(
          128 + static_cast<int>(90 * std::sin(x / 300.0) * std::cos(y / 200.0)) + noise(random), 0,
          255));
  return image;
}

// The worst case for the labeling: pixels of 0 and 255 at random, about
// 3 million runs.
inline GrayImage NoiseImage() {
  GrayImage image(kPhotoWidth, kPhotoHeight);
  std::mt19937 random(5);
  for (auto& v : image.pixels()) v = (random() & 1) ? 255 : 0;
  return image;
}

}  // namespace tellix
