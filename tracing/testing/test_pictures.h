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

// A photograph of `discs` on a light background: edges shaded by how much
// of each pixel the disc covers, and a little noise everywhere; the blocks
// (scale squares) drawn with sharp edges.
inline QImage Photograph(int width, int height, const std::vector<Disc>& discs, unsigned seed = 1,
                         const std::vector<Block>& blocks = {}) {
  QImage image(width, height, QImage::Format_RGB888);
  unsigned state = seed;
  const auto noise = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>(state >> 29) - 4;  // -4 ... 3
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int covered = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
          for (const Disc& d : discs) {
            const double dx = px - d.cx - 0.5, dy = py - d.cy - 0.5;
            if (dx * dx + dy * dy <= d.radius * d.radius) {
              ++covered;
              break;
            }
          }
        }
      for (const Block& b : blocks)
        if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) covered = 16;
      const int level = kBackground + (kObject - kBackground) * covered / 16 + noise();
      image.setPixel(x, y, qRgb(level, level, level));
    }
  return image;
}

// The pixels of `disc` as Picture draws it.
inline int DiscPixels(const Disc& d) {
  int count = 0;
  for (int y = d.cy - d.radius; y <= d.cy + d.radius; ++y)
    for (int x = d.cx - d.radius; x <= d.cx + d.radius; ++x)
      count += (x - d.cx) * (x - d.cx) + (y - d.cy) * (y - d.cy) <= d.radius * d.radius;
  return count;
}

inline std::string Save(const QImage& image, const std::filesystem::path& path,
                        const char* format = nullptr, int quality = -1) {
  image.save(QString::fromStdString(path.string()), format, quality);
  return path.string();
}

}  // namespace tellix::test_pictures
