#include "imaging/separation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "imaging/distance_transform.h"
#include "imaging/labeling.h"

namespace tellix {
namespace {

struct Ellipse {
  double cx, cy, a, b, angle;  // semi-axes in pixels, angle in degrees
};

bool Inside(const Ellipse& e, int x, int y) {
  const double t = e.angle * M_PI / 180, c = std::cos(t), s = std::sin(t);
  const double dx = x - e.cx, dy = y - e.cy;
  const double u = (c * dx + s * dy) / e.a, v = (-s * dx + c * dy) / e.b;
  return u * u + v * v <= 1;
}

GrayImage Drawn(int width, int height, const std::vector<Ellipse>& shapes) {
  GrayImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (const Ellipse& e : shapes)
        if (Inside(e, x, y)) image.at(x, y) = 255;
  return image;
}

// The pixels of one shape that no shape before it holds.
int OwnPixels(int width, int height, const std::vector<Ellipse>& shapes, std::size_t k) {
  int count = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      bool earlier = false;
      for (std::size_t j = 0; j < k; ++j) earlier |= Inside(shapes[j], x, y);
      count += !earlier && Inside(shapes[k], x, y);
    }
  return count;
}

TEST(SquaredDistances, AreThoseToTheNearestBackgroundPixel) {
  GrayImage image = Drawn(40, 30, {{20, 15, 9, 6, 20}});
  image.at(3, 3) = 255;  // near the border, which counts as background
  const auto distances = SquaredDistances(image);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      std::int64_t nearest = std::min({x + 1, y + 1, 40 - x, 30 - y});
      nearest *= nearest;
      for (int by = 0; by < 30; ++by)
        for (int bx = 0; bx < 40; ++bx)
          if (image.at(bx, by) == 0)
            nearest = std::min<std::int64_t>(nearest, (bx - x) * (bx - x) + (by - y) * (by - y));
      ASSERT_EQ(distances[y * 40 + x], image.at(x, y) ? nearest : 0) << x << " " << y;
    }
}

// Touching discs and ellipses come apart, each piece within 5 % of its
// drawn area; one object of lobes or of a long, waisted shape stays one.
TEST(SeparateTouching, CutsTouchingObjectsAndKeepsLobedOnesWhole) {
  const struct {
    const char* name;
    std::vector<Ellipse> shapes;
    bool apart;
  } cases[] = {
      {"two touching discs", {{50, 50, 30, 30, 0}, {110, 52, 30, 30, 0}}, true},
      {"two discs pressed together", {{50, 50, 30, 30, 0}, {105, 50, 28, 28, 0}}, true},
      {"a large and a small disc", {{55, 55, 40, 40, 0}, {113, 58, 18, 18, 0}}, true},
      {"ellipses end to end", {{50, 60, 40, 18, 0}, {128, 62, 38, 16, 10}}, true},
      {"ellipses side by side", {{60, 40, 45, 20, 5}, {62, 79, 45, 19, -5}}, true},
      {"three seeds in a row",
       {{35, 50, 25, 16, 0}, {84, 50, 24, 16, 0}, {133, 50, 25, 15, 0}},
       true},
      {"one disc", {{80, 60, 40, 40, 0}}, false},
      {"a long ellipse", {{80, 60, 70, 15, 30}}, false},
      {"a lobed leaf",
       {{80, 70, 40, 30, 0}, {45, 45, 20, 18, 40}, {115, 45, 20, 18, -40}, {80, 30, 18, 22, 0}},
       false},
      {"a leaf with a broad base", {{80, 70, 45, 35, 0}, {80, 120, 25, 22, 0}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    constexpr int kWidth = 170, kHeight = 140;
    GrayImage image = Drawn(kWidth, kHeight, c.shapes);
    GrayImage whole = image;
    ASSERT_EQ(LabelObjects(whole, 0, ScanRule::TopRow).size(), 1u);  // they do touch
    SeparateTouching(image);
    const auto objects = LabelObjects(image, 0, ScanRule::TopRow);
    if (!c.apart) {
      EXPECT_EQ(objects.size(), 1u);
      continue;
    }
    ASSERT_EQ(objects.size(), c.shapes.size());
    // The labeling numbers the pieces by their top row; match each shape to
    // the piece whose start lies in it.
    for (std::size_t k = 0; k < c.shapes.size(); ++k) {
      const auto piece = std::find_if(objects.begin(), objects.end(), [&](const LabeledObject& o) {
        return Inside(c.shapes[k], o.sx, o.sy + 1);
      });
      ASSERT_NE(piece, objects.end()) << k;
      const double drawn = OwnPixels(kWidth, kHeight, c.shapes, k);
      EXPECT_NEAR(piece->area, drawn, 0.05 * drawn) << k;
    }
  }
}

}  // namespace
}  // namespace tellix
