/*
 * Draws a sample image in three steps: lay out the leaves and the square, rasterise their outlines
 * into two per-pixel maps (how much of the pixel is covered, and by what), then colour the pixels
 * from those maps. One SampleRandom runs through all of it, so the order of the draws is part of
 * the result: a draw added or moved changes everything after it. The layout is computed in
 * reference pixels times `unit`, which lets the same constants serve other image sizes.
 */
#include "tools/sample_images/sample_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "tools/sample_images/coverage.h"

namespace tellix::samples {
namespace {

// The reference layout, 1200 x 900 pixels at 3 pixels per millimetre; other
// sizes scale it.
constexpr double kReferenceWidth = 1200, kReferenceHeight = 900, kPixelsPerMm = 3;
constexpr double kScaleTop = 36, kLeavesTop = 170, kLeavesBottomMargin = 12;
constexpr double kCellMargin = 14;
constexpr double kTopGap = 6;  // least distance between the top rows of two leaves
// Standard deviation of the pixel noise, in steps of the 0 to 255 range.
constexpr double kNoise = 4.5;

struct Colour {
  double r, g, b;
};

struct PlacedLeaf {
  LeafFamily family;
  Polygon outline;
  Point centre;
  double turn, halfLength;
  Colour colour;
  Box cell;
};

struct Layout {
  double unit;  // pixels of this image per reference pixel
  Box scale;
  std::vector<PlacedLeaf> leaves;
};

// The leaves' cells and outlines; false when pushing the leaves apart so
// that their top rows differ moved one out of its cell.
bool PlaceLeaves(int width, int height, const std::vector<LeafFamily>& families,
                 SampleRandom& random, Layout& layout) {
  const double u = layout.unit;
  const double cellWidth = width / static_cast<double>(kGridColumns);
  const double cellHeight = (height - (kLeavesTop + kLeavesBottomMargin) * u) / kGridRows;
  // All eight cells are shuffled and the leaves take the first ones, so no two share a cell. There
  // must be no more than kMostLeaves families, or `cells` is read past its end.
  std::vector<int> cells(kMostLeaves);
  std::iota(cells.begin(), cells.end(), 0);
  for (int i = kMostLeaves - 1; i > 0; --i) std::swap(cells[i], cells[random.Between(0, i)]);

  layout.leaves.clear();
  for (std::size_t i = 0; i < families.size(); ++i) {
    PlacedLeaf leaf;
    leaf.family = families[i];
    const double cellLeft = (cells[i] % kGridColumns) * cellWidth;
    const double cellTop = kLeavesTop * u + (cells[i] / kGridColumns) * cellHeight;
    leaf.cell = {cellLeft, cellTop, cellLeft + cellWidth, cellTop + cellHeight};
    leaf.turn = random.Uniform(0, 2 * std::numbers::pi);
    const Polygon unit = LeafOutline(leaf.family, leaf.turn, random);
    const Box b = Bounds(unit);
    const double room = kCellMargin * u;
    // The largest scale at which the turned leaf fits its cell. The height is cut by a further 8 *
    // 6 = 48 reference pixels, which keeps room below for the pushes further down. At 1200 x 900 a
    // cell is 300 x 359 and the leaf gets 272 x 283.
    const double fit =
        std::min((cellWidth - 2 * room) / (b.right - b.left),
                 (cellHeight - 2 * room - kMostLeaves * kTopGap * u) / (b.bottom - b.top));
    // A factor below `fit` keeps both slacks positive, and the leaf can be shifted at random
    // within them.
    const double factor = fit * random.Uniform(0.72, 0.97);
    const double slackX = cellWidth - 2 * room - factor * (b.right - b.left);
    const double slackY =
        cellHeight - 2 * room - kMostLeaves * kTopGap * u - factor * (b.bottom - b.top);
    // The outline lies around the origin, so its scaled left and top are subtracted to bring its
    // edges, not its centre, to the drawn position.
    leaf.centre = {cellLeft + room + random.Uniform(0, slackX) - factor * b.left,
                   cellTop + room + random.Uniform(0, slackY) - factor * b.top};
    leaf.halfLength = factor;
    leaf.outline = Placed(unit, factor, leaf.centre.x, leaf.centre.y);
    const double shade = random.Uniform(0.8, 1.2);
    leaf.colour = {46 * shade, 76 * shade, 34 * shade};
    layout.leaves.push_back(std::move(leaf));
  }
  // Sorted first, so that comparing a leaf with the one before it is enough to keep all top rows
  // apart. This order also becomes the numbering of the leaves.
  std::sort(layout.leaves.begin(), layout.leaves.end(), [](const auto& a, const auto& b) {
    return Bounds(a.outline).top < Bounds(b.outline).top;
  });
  // The leaf before has already been moved, so pushes add up: at unit 1, tops of 200, 202 and 203
  // become 200, 206 and 212. The centre moves along, since LeafColour finds the midrib from it.
  for (std::size_t i = 1; i < layout.leaves.size(); ++i) {
    PlacedLeaf& leaf = layout.leaves[i];
    const double push =
        Bounds(layout.leaves[i - 1].outline).top + kTopGap * u - Bounds(leaf.outline).top;
    if (push <= 0) continue;
    leaf.outline = Placed(leaf.outline, 1, 0, push);
    leaf.centre.y += push;
    if (Bounds(leaf.outline).bottom > leaf.cell.bottom - kCellMargin * u / 2) return false;
  }
  return true;
}

// Paper under a lamp: brightest near a point off the centre, darker toward
// the corners, with a slight slope across the sheet.
Colour Background(double x, double y, int width, int height, Point light, double slope) {
  const double dx = (x - light.x) / width, dy = (y - light.y) / height;
  // With the light and slope DrawScene draws, the paper stays above 182 in every channel before
  // noise, while a leaf stays below 122 even on its midrib.
  const double level = 228 - 30 * (dx * dx + dy * dy) + slope * (x / width - 0.5);
  return {level + 3, level, level - 9};
}

void Blend(std::uint8_t* pixel, const Colour& back, const Colour& front, double cover,
           SampleRandom& random) {
  const double c[3] = {back.r + (front.r - back.r) * cover, back.g + (front.g - back.g) * cover,
                       back.b + (front.b - back.b) * cover};
  // Noise is drawn per channel, on bare paper too. Without the clamp, a value beyond 0 to 255
  // would wrap around in the cast.
  for (int k = 0; k < 3; ++k)
    pixel[k] = static_cast<std::uint8_t>(
        std::clamp(std::lround(c[k] + kNoise * random.Noise()), 0L, 255L));
}

// The leaf's colour at (x, y): lighter along its midrib.
Colour LeafColour(const PlacedLeaf& leaf, double x, double y, double unit) {
  // Turns the offset from the leaf's centre back by `turn`, giving the position along and across
  // its main axis.
  const double along =
      (x - leaf.centre.x) * std::cos(leaf.turn) + (y - leaf.centre.y) * std::sin(leaf.turn);
  const double across =
      -(x - leaf.centre.x) * std::sin(leaf.turn) + (y - leaf.centre.y) * std::cos(leaf.turn);
  // The midrib is 2.6 reference pixels wide and stops short of both tips.
  const bool rib = std::abs(across) < 1.3 * unit && std::abs(along) < 0.85 * leaf.halfLength;
  const double lift = rib ? 30 : 0;
  return {leaf.colour.r + lift, leaf.colour.g + lift, leaf.colour.b + lift};
}

}  // namespace

Scene DrawScene(int width, int height, const std::vector<LeafFamily>& families,
                std::uint64_t seed) {
  SampleRandom random(seed);
  Layout layout;
  // The smaller ratio makes the layout fit both ways: 1600 x 900 gives unit 1, and the extra width
  // goes to wider cells.
  layout.unit = std::min(width / kReferenceWidth, height / kReferenceHeight);
  const double u = layout.unit;
  // A retry goes on with the same random stream and so draws a new layout; restarting the seed
  // would repeat the rejected one.
  while (!PlaceLeaves(width, height, families, random, layout)) {
  }
  // At unit 1 the square is 90 pixels wide and ends at row 126, above the leaves' first cell row
  // at 170.
  const double side = kScaleSquareMm * kPixelsPerMm * u;
  const double scaleLeft = random.Uniform(0.08 * width, 0.92 * width - side);
  layout.scale = {scaleLeft, kScaleTop * u, scaleLeft + side, kScaleTop * u + side};
  const Point light = {random.Uniform(0.3, 0.7) * width, random.Uniform(0.3, 0.7) * height};
  const double slope = random.Uniform(-14, 14);

  // Cover is 0 outside every object; leaves and square never overlap.
  std::vector<float> cover(static_cast<std::size_t>(width) * height, 0.0f);
  std::vector<std::int16_t> owner(cover.size(), -1);  // leaf index, or -2 for the square
  // Records one object in both maps. The cap at 1 keeps Blend from going past the object's own
  // colour.
  auto paint = [&](const Polygon& polygon, std::int16_t who) {
    const Coverage c = Cover(polygon, width, height);
    for (int y = c.top; y < c.top + c.height; ++y)
      for (int x = c.left; x < c.left + c.width; ++x)
        if (const float v = c.At(x, y); v > 0) {
          cover[static_cast<std::size_t>(y) * width + x] = std::min(v, 1.0f);
          owner[static_cast<std::size_t>(y) * width + x] = who;
        }
  };
  for (std::size_t i = 0; i < layout.leaves.size(); ++i)
    paint(layout.leaves[i].outline, static_cast<std::int16_t>(i));
  const Box& s = layout.scale;
  paint({{s.left, s.top}, {s.right, s.top}, {s.right, s.bottom}, {s.left, s.bottom}}, -2);

  Scene scene{RgbImage(width, height), {}};
  const Colour squareColour = {30, 30, 33};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * width + x;
      // Colours are taken at the pixel's centre, hence the 0.5.
      const Colour back = Background(x + 0.5, y + 0.5, width, height, light, slope);
      const Colour front = owner[at] == -2 ? squareColour
                           : owner[at] >= 0
                               ? LeafColour(layout.leaves[owner[at]], x + 0.5, y + 0.5, u)
                               : back;
      Blend(scene.image.Pixel(x, y), back, front, cover[at], random);
    }
  // The boxes are taken from the outlines after the pushes, so they match what was painted.
  for (const PlacedLeaf& leaf : layout.leaves)
    scene.leaves.push_back({leaf.family, Bounds(leaf.outline)});
  return scene;
}

}  // namespace tellix::samples
