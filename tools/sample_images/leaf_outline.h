// The three leaf families of the sample images and the outline of one leaf:
// a closed polygon around the origin, in pixels, x to the right and y down.
// The families differ in shape, not in size: a round leaf is a slightly egg-
// shaped oval, a lanceolate one is four times as long as it is wide and
// pointed at both ends, a lobed one has six rounded lobes.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "tools/sample_images/sample_random.h"

namespace tellix::samples {

enum class LeafFamily { Round, Lanceolate, Lobed };

inline constexpr std::array<LeafFamily, 3> kLeafFamilies = {
    LeafFamily::Round, LeafFamily::Lanceolate, LeafFamily::Lobed};

std::string_view FamilyName(LeafFamily family);

struct Point {
  double x, y;
};
using Polygon = std::vector<Point>;

// A leaf of the family with its own proportions drawn from `random`, of
// length 2 along its main axis before the turn, turned by `turn` radians.
Polygon LeafOutline(LeafFamily family, double turn, SampleRandom& random);

// The polygon scaled by `factor` and moved by (dx, dy).
Polygon Placed(const Polygon& polygon, double factor, double dx, double dy);

struct Box {
  double left, top, right, bottom;
};
Box Bounds(const Polygon& polygon);

}  // namespace tellix::samples
