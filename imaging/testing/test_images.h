// For tests: images drawn as text ('#' an object pixel of 255, '.' the
// background) and random images.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "imaging/gray_image.h"

namespace tellix {

inline GrayImage Drawn(const std::vector<std::string>& rows) {
  GrayImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.at(x, y) = rows[y][x] == '#' ? 255 : 0;
  return image;
}

inline std::vector<std::string> Drawing(const GrayImage& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    rows.emplace_back();
    for (int x = 0; x < image.width(); ++x) rows.back() += image.at(x, y) ? '#' : '.';
  }
  return rows;
}

// Pixels of any level, or (with `objectShare` given) of 0 and 255 only.
inline GrayImage RandomImage(std::mt19937& random, int width, int height, double objectShare = -1) {
  GrayImage image(width, height);
  std::uniform_int_distribution<int> level(0, 255);
  std::bernoulli_distribution object(objectShare < 0 ? 0.5 : objectShare);
  for (auto& v : image.pixels())
    v = static_cast<std::uint8_t>(objectShare < 0 ? level(random) : object(random) ? 255 : 0);
  return image;
}

}  // namespace tellix
