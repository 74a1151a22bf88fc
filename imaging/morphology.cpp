#include "imaging/morphology.h"

#include <vector>

namespace tellix {
namespace {

// The marks of one step, kept from step to step: `source` marks the
// interior pixels of the spread level, `across` the pixels that are marked
// or have a marked side neighbour. Each has a row of no marks above and
// below the image, so mark row y + 1 belongs to image row y; the rows and
// columns that never hold a mark stay 0.
class Spreader {
 public:
  Spreader(std::uint8_t spread, bool square, int width, int height)
      : spread_(spread),
        square_(square),
        width_(width),
        source_(static_cast<std::size_t>(width) * (height + 2), 0),
        across_(source_.size(), 0) {}

  // One step: every interior pixel whose value is exactly the level sets
  // itself and its neighbours to it. Border pixels are never sources, but
  // they are set when they neighbour one. The sources are marked first, so
  // the step reads only the image as it was. True when it changed a pixel.
  bool Step(GrayImage& image) {
    const int w = image.width();
    const int h = image.height();
    if (w < 3 || h < 3) return false;  // no interior pixel
    // A local copy: the byte stores below could alias the member.
    const std::uint8_t level = spread_;
    for (int y = 1; y + 1 < h; ++y) {
      const std::uint8_t* pixels = image.row(y);
      std::uint8_t* marks = Line(source_, y);
      for (int x = 1; x + 1 < w; ++x) marks[x] = pixels[x] == level;
      std::uint8_t* sides = Line(across_, y);
      sides[0] = marks[1];
      for (int x = 1; x + 1 < w; ++x) sides[x] = marks[x - 1] | marks[x] | marks[x + 1];
      sides[w - 1] = marks[w - 2];
    }
    std::vector<std::uint8_t>& vertical = square_ ? across_ : source_;
    std::uint8_t changed = 0;
    for (int y = 0; y < h; ++y) {
      std::uint8_t* pixels = image.row(y);
      const std::uint8_t* above = Line(vertical, y - 1);
      const std::uint8_t* here = Line(across_, y);
      const std::uint8_t* below = Line(vertical, y + 1);
      for (int x = 0; x < w; ++x) {
        const std::uint8_t hit = above[x] | here[x] | below[x];
        changed |= hit & (pixels[x] != level);
        pixels[x] = hit ? level : pixels[x];
      }
    }
    return changed != 0;
  }

 private:
  std::uint8_t* Line(std::vector<std::uint8_t>& marks, int y) {
    return marks.data() + static_cast<std::size_t>(y + 1) * width_;
  }

  std::uint8_t spread_;
  bool square_;
  int width_;
  std::vector<std::uint8_t> source_;
  std::vector<std::uint8_t> across_;
};

constexpr std::uint8_t kBackground = 0;
constexpr std::uint8_t kObject = 255;

// A step that changes nothing leaves the image as it is, and so would every
// step after it.
void Steps(std::uint8_t spread, std::int32_t connectivity, std::int32_t times, GrayImage& image) {
  if (times <= 0) return;
  Spreader spreader(spread, connectivity == kSquareConnectivity, image.width(), image.height());
  for (std::int32_t i = 0; i < times && spreader.Step(image); ++i) {
  }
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
