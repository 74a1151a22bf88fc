#include "tools/sample_images/leaf_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tellix::samples {
namespace {

constexpr int kOutlinePoints = 1440;

// The unturned outline at parameter t, main axis along x.
struct Proportions {
  double width;                    // half width relative to the half length
  double taper;                    // how much wider the leaf is toward its base
  double lobes;                    // depth of the lobes (lobed family)
  double wobble2, wobble3, phase;  // the leaf's own small irregularities
};

Proportions Draw(LeafFamily family, SampleRandom& random) {
  Proportions p{};
  switch (family) {
    case LeafFamily::Round:
      p.width = random.Uniform(0.76, 0.9);
      p.taper = random.Uniform(0.08, 0.2);
      break;
    case LeafFamily::Lanceolate:
      p.width = random.Uniform(0.22, 0.3);
      p.taper = random.Uniform(0.1, 0.3);
      break;
    case LeafFamily::Lobed:
      p.width = random.Uniform(0.72, 0.84);
      p.lobes = random.Uniform(0.14, 0.2);
      break;
  }
  p.wobble2 = random.Uniform(-0.025, 0.025);
  p.wobble3 = random.Uniform(-0.02, 0.02);
  p.phase = random.Uniform(0, 2 * std::numbers::pi);
  return p;
}

Point Unturned(LeafFamily family, const Proportions& p, double t) {
  const double wobble = 1 + p.wobble2 * std::cos(2 * t + p.phase) + p.wobble3 * std::cos(3 * t);
  const double c = std::cos(t), s = std::sin(t);
  if (family == LeafFamily::Lobed) {
    // Six lobes, one at each end of the main axis: a shape that a half turn
    // leaves as it is, so the normalisation's two choices of the starting
    // point describe it alike.
    const double r = (1 + p.lobes * std::cos(6 * t) + 0.04 * std::cos(12 * t)) * wobble;
    return {r * c, p.width * r * s};
  }
  // The lanceolate leaf's |sin|^1.6 gives it acute tips.
  const double across = family == LeafFamily::Lanceolate ? std::pow(std::abs(s), 1.6) : std::abs(s);
  return {c * wobble, std::copysign(p.width * across * (1 + p.taper * c), s) * wobble};
}

}  // namespace

std::string_view FamilyName(LeafFamily family) {
  switch (family) {
    case LeafFamily::Round:
      return "round";
    case LeafFamily::Lanceolate:
      return "lanceolate";
    case LeafFamily::Lobed:
      return "lobed";
  }
  return "";
}

Polygon LeafOutline(LeafFamily family, double turn, SampleRandom& random) {
  const Proportions p = Draw(family, random);
  const double ct = std::cos(turn), st = std::sin(turn);
  Polygon outline;
  outline.reserve(kOutlinePoints);
  for (int k = 0; k < kOutlinePoints; ++k) {
    const Point q = Unturned(family, p, 2 * std::numbers::pi * k / kOutlinePoints);
    outline.push_back({q.x * ct - q.y * st, q.x * st + q.y * ct});
  }
  return outline;
}

Polygon Placed(const Polygon& polygon, double factor, double dx, double dy) {
  Polygon placed;
  placed.reserve(polygon.size());
  for (const Point& p : polygon) placed.push_back({p.x * factor + dx, p.y * factor + dy});
  return placed;
}

Box Bounds(const Polygon& polygon) {
  Box box{polygon.front().x, polygon.front().y, polygon.front().x, polygon.front().y};
  for (const Point& p : polygon) {
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.top = std::min(box.top, p.y);
    box.bottom = std::max(box.bottom, p.y);
  }
  return box;
}

}  // namespace tellix::samples
