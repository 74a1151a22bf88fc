#include "imaging/morphology.h"

#include <algorithm>
#include <vector>

namespace tellix {
namespace {

// One step at a time, row by row and in place. The marks of a row (0xff
// for an interior pixel of the spread level) and their spread to the side
// neighbours are kept for three rows only: those of row y + 1 are taken
// from the image before row y is written, so the step reads only the image
// as it was. Each pass runs over a row of bytes with no branch, which the
// compiler turns into vector instructions.
class Spreader {
 public:
  Spreader(std::uint8_t spread, bool square, int width)
      : spread_(spread), square_(square), width_(width), rows_(6 * static_cast<std::size_t>(width)) {}

  // One step: every interior pixel whose value is exactly the level sets
  // itself and its neighbours to it. Border pixels are never sources, but
  // they are set when they neighbour one. True when it changed a pixel.
  bool Step(GrayImage& image) {
    const int h = image.height();
    if (width_ < 3 || h < 3) return false;  // no interior pixel
    Mark(image, -1);
    Mark(image, 0);
    std::uint8_t changed = 0;
    const std::size_t w = static_cast<std::size_t>(width_);
    const std::uint8_t level = spread_;
    for (int y = 0; y < h; ++y) {
      Mark(image, y + 1);
      const std::uint8_t* __restrict above = square_ ? Sides(y - 1) : Marks(y - 1);
      const std::uint8_t* __restrict here = Sides(y);
      const std::uint8_t* __restrict below = square_ ? Sides(y + 1) : Marks(y + 1);
      std::uint8_t* __restrict pixels = image.row(y);
      for (std::size_t x = 0; x < w; ++x) {
        const std::uint8_t hit = above[x] | here[x] | below[x];
        changed |= hit & (pixels[x] ^ level);
        pixels[x] = static_cast<std::uint8_t>((pixels[x] & ~hit) | (level & hit));
      }
    }
    return changed != 0;
  }

 private:
  // Rows -1 ... height of the image take the three slots in turn.
  std::uint8_t* Marks(int y) { return rows_.data() + Slot(y) * width_; }
  std::uint8_t* Sides(int y) { return rows_.data() + (3 + Slot(y)) * width_; }
  static std::size_t Slot(int y) { return static_cast<std::size_t>(y + 1) % 3; }

  // The marks of row y and their spread to the sides; none outside the
  // interior rows.
  void Mark(const GrayImage& image, int y) {
    const std::size_t w = static_cast<std::size_t>(width_);
    std::uint8_t* __restrict marks = Marks(y);
    std::uint8_t* __restrict sides = Sides(y);
    if (y < 1 || y + 1 >= image.height()) {
      std::fill_n(marks, w, 0);
      std::fill_n(sides, w, 0);
      return;
    }
    const std::uint8_t* __restrict pixels = image.row(y);
    const std::uint8_t level = spread_;
    marks[0] = marks[w - 1] = 0;
    for (std::size_t x = 1; x + 1 < w; ++x) marks[x] = pixels[x] == level ? 0xff : 0;
    sides[0] = marks[1];
    for (std::size_t x = 1; x + 1 < w; ++x) sides[x] = marks[x - 1] | marks[x] | marks[x + 1];
    sides[w - 1] = marks[w - 2];
  }

  std::uint8_t spread_;
  bool square_;
  int width_;
  std::vector<std::uint8_t> rows_;  // three rows of marks, then three of sides
};

constexpr std::uint8_t kBackground = 0;
constexpr std::uint8_t kObject = 255;

// A step that changes nothing leaves the image as it is, and so would every
// step after it.
void Steps(std::uint8_t spread, std::int32_t connectivity, std::int32_t times, GrayImage& image) {
  if (times <= 0) return;
  Spreader spreader(spread, connectivity == kSquareConnectivity, image.width());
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
