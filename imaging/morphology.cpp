#include "imaging/morphology.h"

#include <vector>

namespace tellix {
namespace {

// One step: every interior pixel of the source whose value is exactly
// `spread` sets itself and its neighbours to `spread` in the result. Border
// pixels are never sources, but they are set when they neighbour one. The
// sources are marked first, then each pixel looks for a mark around it, so
// the step reads only the source whatever it sets.
void Spread(std::uint8_t spread, bool square, GrayImage& image) {
  const int w = image.width();
  const int h = image.height();
  if (w < 3 || h < 3) return;  // no interior pixel
  // Both mark tables have a row of no marks above and below the image, so
  // mark row y + 1 belongs to image row y.
  const auto line = [w](std::vector<std::uint8_t>& marks, int y) {
    return marks.data() + static_cast<std::size_t>(y + 1) * w;
  };
  std::vector<std::uint8_t> source(static_cast<std::size_t>(w) * (h + 2), 0);
  std::vector<std::uint8_t> across(source.size(), 0);  // the pixel or a side neighbour
  for (int y = 1; y + 1 < h; ++y) {
    const std::uint8_t* pixels = image.row(y);
    std::uint8_t* marks = line(source, y);
    for (int x = 1; x + 1 < w; ++x) marks[x] = pixels[x] == spread;
    std::uint8_t* sides = line(across, y);
    sides[0] = marks[1];
    for (int x = 1; x + 1 < w; ++x) sides[x] = marks[x - 1] | marks[x] | marks[x + 1];
    sides[w - 1] = marks[w - 2];
  }
  std::vector<std::uint8_t>& vertical = square ? across : source;
  for (int y = 0; y < h; ++y) {
    std::uint8_t* pixels = image.row(y);
    const std::uint8_t* above = line(vertical, y - 1);
    const std::uint8_t* here = line(across, y);
    const std::uint8_t* below = line(vertical, y + 1);
    for (int x = 0; x < w; ++x) pixels[x] = (above[x] | here[x] | below[x]) ? spread : pixels[x];
  }
}

constexpr std::uint8_t kBackground = 0;
constexpr std::uint8_t kObject = 255;

void Steps(std::uint8_t spread, std::int32_t connectivity, std::int32_t times, GrayImage& image) {
  for (std::int32_t i = 0; i < times; ++i)
    Spread(spread, connectivity == kSquareConnectivity, image);
}

}  // namespace

void Opening(std::int32_t connectivity, std::int32_t times, GrayImage& image) {
  Steps(kBackground, connectivity, times, image);
  Steps(kObject, connectivity, times, image);
}

void Closing(std::int32_t connectivity, std::int32_t times, GrayImage& image) {
  Steps(kObject, connectivity, times, image);
  Steps(kBackground, connectivity, times, image);
}

}  // namespace tellix
