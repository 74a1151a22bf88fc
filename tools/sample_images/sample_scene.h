// One sample image: a light, unevenly lit and slightly noisy background, a
// dark 30 x 30 mm scale square at the top and 4 to 8 dark leaves below it,
// each in its own cell of a 4 x 2 grid.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sample_images/leaf_outline.h"
#include "tools/sample_images/rgb_image.h"

namespace tellix::samples {

inline constexpr double kScaleSquareMm = 30;
inline constexpr int kGridColumns = 4, kGridRows = 2;
inline constexpr int kFewestLeaves = 4, kMostLeaves = kGridColumns * kGridRows;

struct SceneLeaf {
  LeafFamily family;
  Box box;  // the outline's bounds in pixels
};

struct Scene {
  RgbImage image;
  // In the order a tracer scanning rows from the top meets them: the top
  // rows of any two leaves lie several pixels apart, so the k-th leaf here
  // is the tracer's object k (the scale square above them all is object 0).
  std::vector<SceneLeaf> leaves;
};

// Draws the scene with one leaf of each family given, from `seed`.
Scene DrawScene(int width, int height, const std::vector<LeafFamily>& families, std::uint64_t seed);

}  // namespace tellix::samples
