#include "imaging/morphology.h"

namespace tellix {
namespace {

// One step: every interior pixel of the source whose value is exactly
// `spread` sets itself and its neighbours to `spread` in the result. Border
// pixels are never sources, but they are set when they neighbour one.
void Spread(std::uint8_t spread, bool square, GrayImage& image) {
  const GrayImage source = image;
  for (int y = 1; y + 1 < source.height(); ++y) {
    const std::uint8_t* row = source.row(y);
    for (int x = 1; x + 1 < source.width(); ++x) {
      if (row[x] != spread) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (square || dx == 0 || dy == 0) image.at(x + dx, y + dy) = spread;
    }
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
