// make_trace_photos DIR COUNT: writes COUNT photographs of 4000 x 3000
// pixels (12 megapixels) as JPEG files into DIR, each with 50 dark leaves
// (ellipses of shaded edges, turned at random) on a light, slightly noisy
// background, for timing `tellix trace` on the field's usual input.
#include <QImage>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kColumns = 10;
constexpr int kRows = 5;
constexpr int kBackground = 205;
constexpr int kLeaf = 60;
constexpr int kJpegQuality = 90;

struct Leaf {
  double cx, cy, a, b, angle;
};

// How much of the pixel at (x, y) the leaf covers, in sixteenths.
int Coverage(const Leaf& leaf, int x, int y) {
  const double c = std::cos(leaf.angle), s = std::sin(leaf.angle);
  int covered = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      const double dx = x + (sx + 0.5) / 4 - leaf.cx, dy = y + (sy + 0.5) / 4 - leaf.cy;
      const double u = (c * dx + s * dy) / leaf.a, v = (-s * dx + c * dy) / leaf.b;
      covered += u * u + v * v <= 1;
    }
  return covered;
}

QImage Photograph(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  QImage image(kWidth, kHeight, QImage::Format_RGB888);
  std::vector<int> levels(static_cast<std::size_t>(kWidth) * kHeight, kBackground);
  const int cellWidth = kWidth / kColumns, cellHeight = kHeight / kRows;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const Leaf leaf = {column * cellWidth + cellWidth / 2.0 + (unit(random) - 0.5) * 40,
                         row * cellHeight + cellHeight / 2.0 + (unit(random) - 0.5) * 40,
                         100 + unit(random) * 80, 50 + unit(random) * 80,
                         unit(random) * 3.14159265358979};
      const int reach = static_cast<int>(std::max(leaf.a, leaf.b)) + 2;
      for (int y = static_cast<int>(leaf.cy) - reach; y <= leaf.cy + reach; ++y)
        for (int x = static_cast<int>(leaf.cx) - reach; x <= leaf.cx + reach; ++x) {
          if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
          const int covered = Coverage(leaf, x, y);
          if (covered)
            levels[static_cast<std::size_t>(y) * kWidth + x] =
                kBackground + (kLeaf - kBackground) * covered / 16;
        }
    }
  std::uniform_int_distribution<int> noise(-6, 6);
  for (int y = 0; y < kHeight; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < kWidth; ++x) {
      const int level = levels[static_cast<std::size_t>(y) * kWidth + x] + noise(random);
      // A green leaf on paper: every channel dark where the leaf is.
      line[3 * x] = static_cast<uchar>(std::clamp(level - 15, 0, 255));
      line[3 * x + 1] = static_cast<uchar>(std::clamp(level + 10, 0, 255));
      line[3 * x + 2] = static_cast<uchar>(std::clamp(level - 25, 0, 255));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_trace_photos DIR COUNT\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const int count = std::atoi(argv[2]);
  std::filesystem::create_directories(folder);
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "photo_%03d.jpg", i);
    const std::string path = (folder / name).string();
    if (!Photograph(static_cast<unsigned>(i + 1))
             .save(QString::fromStdString(path), "JPEG", kJpegQuality)) {
      std::fprintf(stderr, "make_trace_photos: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
