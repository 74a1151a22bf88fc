/*
 * Decides which object of an image, if any, is the scale rectangle. MeasureOutline walks an
 * object's chain code into points and fits the smallest rectangle round their convex hull.
 * ScaleShapeFault compares that shape with the drawn sides, and an empty answer means it passes.
 * ChooseScale measures all objects, then checks the first, the last or those furthest out, and
 * returns a row counted from 1, or 0 with the reason.
 */
#include "tracing/scale_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "formats/chain_step.h"
#include "formats/convex_hull.h"

namespace tellix {
namespace {

// The sides of the smallest rectangle round the hull: one of its sides lies
// on an edge of the hull.
void SmallestRectangle(const std::vector<OutlinePoint>& hull, double& longSide, double& shortSide) {
  // Any edge with length beats infinity. If none has length, as for a single point, both sides
  // stay 0 and ScaleShapeFault refuses the shape by its fill.
  double best = std::numeric_limits<double>::infinity();
  longSide = shortSide = 0;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const OutlinePoint& a = hull[i];
    const OutlinePoint& b = hull[(i + 1) % hull.size()];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length == 0) continue;
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    // Starting from 0 is right because corner a itself projects to 0. Distances across are taken
    // absolute, so the hull may run either way round. An upright block of 10 x 5 pixels gives 9
    // along and 4 across, hence sides of 10 and 5.
    double lo = 0, hi = 0, across = 0;
    for (const OutlinePoint& p : hull) {
      const double along = (p.x - a.x) * ux + (p.y - a.y) * uy;
      lo = std::min(lo, along);
      hi = std::max(hi, along);
      across = std::max(across, std::abs((p.x - a.x) * uy - (p.y - a.y) * ux));
    }
    // The outline runs through the boundary pixels' centres: the pixels
    // reach half a pixel further on every side.
    const double side1 = hi - lo + 1, side2 = across + 1;
    if (side1 * side2 < best) {
      best = side1 * side2;
      longSide = std::max(side1, side2);
      shortSide = std::min(side1, side2);
    }
  }
}

}  // namespace

// The chain is followed from the object's start pixel, which counts as a point itself, so an empty
// chain still gives a bounding box of one pixel.
OutlineShape MeasureOutline(const ObjectRecord& object, const Chain& chain) {
  OutlineShape shape;
  shape.area = object.Area;
  shape.left = shape.right = object.SX;
  shape.top = shape.bottom = object.SY;
  std::vector<OutlinePoint> points;
  points.reserve(chain.size() + 1);
  int x = object.SX, y = object.SY;
  points.push_back({static_cast<double>(x), static_cast<double>(y)});
  for (const std::int16_t code : chain) {
    const ChainStepVector step = ChainStep(code);
    x += step.dx;
    y -= step.dy;  // the step's y counts up, the image's rows down
    shape.left = std::min(shape.left, x);
    shape.right = std::max(shape.right, x);
    shape.top = std::min(shape.top, y);
    shape.bottom = std::max(shape.bottom, y);
    points.push_back({static_cast<double>(x), static_cast<double>(y)});
  }
  SmallestRectangle(ConvexHull(std::move(points)), shape.longSide, shape.shortSide);
  return shape;
}

std::string ScaleShapeFault(const OutlineShape& shape, int sizeX, int sizeY) {
  const auto percent = [](double share) { return std::to_string(std::lround(100 * share)); };
  const auto ratio = [](double r) {
    // Rounding to whole hundredths first carries correctly into the units; 1.05 becomes 105 and
    // needs the padding zero, or it would read 1.5.
    const long hundredths = std::lround(100 * r);
    const std::string cents = std::to_string(hundredths % 100);
    return std::to_string(hundredths / 100) + "." + (cents.size() < 2 ? "0" : "") + cents + " : 1";
  };
  if (sizeX <= 0 || sizeY <= 0) return "the scale size is 0";
  // A shape without extent gets fill 0 and returns here, so the division by shortSide below never
  // meets 0.
  const double box = shape.longSide * shape.shortSide;
  const double fill = box > 0 ? shape.area / box : 0;
  if (fill < 1 - kScaleTolerance)
    return "it fills " + percent(fill) + " % of the rectangle round it";
  // Longer over shorter on both sides of the comparison makes orientation irrelevant. For a 20 x
  // 10 scale drawn is 2: sides of 1.85 are off by 0.075 and pass, 1.75 is off by 0.125 and fails.
  const double drawn = static_cast<double>(std::max(sizeX, sizeY)) / std::min(sizeX, sizeY);
  const double sides = shape.longSide / shape.shortSide;
  if (std::abs(sides / drawn - 1) > kScaleTolerance)
    return "its sides are " + ratio(sides) + ", not " + ratio(drawn);
  return {};
}

ScaleChoice ChooseScale(ScalePlace place, const std::vector<ObjectRecord>& objects,
                        const std::vector<Chain>& chains, int sizeX, int sizeY) {
  const int count = static_cast<int>(objects.size());
  if (place == ScalePlace::None || place == ScalePlace::Resolution) return {};
  if (count == 0) return {0, "there is no object"};
  std::vector<OutlineShape> shapes;
  // Chains are matched to objects by index, so there must be one for each object.
  for (int i = 0; i < count; ++i) shapes.push_back(MeasureOutline(objects[i], chains[i]));
  if (place != ScalePlace::Auto) {
    const int row = place == ScalePlace::First ? 1 : count;
    const std::string fault = ScaleShapeFault(shapes[row - 1], sizeX, sizeY);
    if (fault.empty()) return {row, {}};
    return {0, std::string(place == ScalePlace::First ? "the first" : "the last") +
                   " object is no " + std::to_string(sizeX) + " x " + std::to_string(sizeY) +
                   " scale: " + fault};
  }
  // The objects that lie furthest toward one of the four edges.
  std::vector<int> edge;
  // Keeps the index of the object with the smallest key; the first one wins a tie. One object may
  // be entered for several edges, which does no harm below.
  const auto extreme = [&](auto key) {
    edge.push_back(static_cast<int>(
        std::min_element(shapes.begin(), shapes.end(),
                         [&](const OutlineShape& a, const OutlineShape& b) {
                           return key(a) < key(b);
                         }) -
        shapes.begin()));
  };
  extreme([](const OutlineShape& s) { return s.top; });
  // Negating the key turns the search for the smallest into one for the largest.
  extreme([](const OutlineShape& s) { return -s.bottom; });
  extreme([](const OutlineShape& s) { return s.left; });
  extreme([](const OutlineShape& s) { return -s.right; });
  int best = -1;
  double bestFill = 0;
  for (const int i : edge) {
    if (!ScaleShapeFault(shapes[i], sizeX, sizeY).empty()) continue;
    const double fill = shapes[i].area / (shapes[i].longSide * shapes[i].shortSide);
    // The fill nearest 1 wins: 0.97 replaces 0.92. On a tie the earlier edge stays, in the order
    // top, bottom, left, right.
    if (best < 0 || std::abs(fill - 1) < std::abs(bestFill - 1)) {
      best = i;
      bestFill = fill;
    }
  }
  if (best < 0)
    return {0, "no object at an edge is a " + std::to_string(sizeX) + " x " +
                   std::to_string(sizeY) + " rectangle"};
  return {best + 1, {}};
}

}  // namespace tellix
