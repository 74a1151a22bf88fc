// For tests: pictures of dark or bright objects on a plain background,
// written in the formats users bring, and the pixels of a work bitmap.
#pragma once

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace tellix::test_pictures {

struct Disc {
  int cx, cy, radius;
};

struct Block {
  int x, y, width, height;
};

inline constexpr int kBackground = 210;
inline constexpr int kObject = 40;

// A grey picture with the given discs and blocks at `object` level on
// `background`, as an RGB image whose channels all hold the grey level but
// for the red channel, which holds the level's inverse (so the channel
// choice matters).
inline QImage Picture(int width, int height, const std::vector<Disc>& discs,
                      const std::vector<Block>& blocks = {}, int object = kObject,
                      int background = kBackground) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      bool inside = false;
      for (const Disc& d : discs)
        inside |= (x - d.cx) * (x - d.cx) + (y - d.cy) * (y - d.cy) <= d.radius * d.radius;
      for (const Block& b : blocks)
        inside |= x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
      const int level = inside ? object : background;
      image.setPixel(x, y, qRgb(255 - level, level, level));
    }
  return image;
}

// The pixels of a bitmap as grey levels of its green channel, row by row.
inline std::vector<int> GreenLevels(const std::string& path) {
  const QImage image(QString::fromStdString(path));
  std::vector<int> levels;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) levels.push_back(qGreen(image.pixel(x, y)));
  return levels;
}

inline std::string Save(const QImage& image, const std::filesystem::path& path,
                        const char* format = nullptr, int quality = -1) {
  image.save(QString::fromStdString(path.string()), format, quality);
  return path.string();
}

}  // namespace tellix::test_pictures
