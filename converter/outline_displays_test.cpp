#include "converter/outline_displays.h"

#include <gtest/gtest.h>

#include <cmath>

#include "converter/normalization.h"
#include "formats/test_chains.h"
#include "ui/testing/drawn_bounds.h"

namespace tellix {
namespace {

constexpr int kWidth = 253;

QImage Picture() {
  return QImage(kWidth, kWidth, QImage::Format_RGB32);
}

// The rectangle 3 x 1 fills nine tenths of the width, centred, y up: its
// corners (0, 0) and (3, 1) land on (12, 164) and (240, 88).
TEST(DrawChainDisplay, ScalesCentresAndFlipsTheChain) {
  HarmonicTable raw(5);
  ChainGeometry geometry;
  ASSERT_TRUE(ComputeEllipticFourier(test_chains::kRectangle, raw, geometry));
  QImage picture = Picture();
  DrawChainDisplay(picture, geometry, raw);

  EXPECT_EQ(DrawnBounds(picture, QColor(255, 255, 255)), QRect(QPoint(12, 88), QPoint(240, 164)));
  // The start mark is centred on the point after the first step, (1, 0).
  EXPECT_EQ(DrawnBounds(picture, QColor(255, 255, 0)).center(), QPoint(87, 163));
  const QRect reconstruction = DrawnBounds(picture, QColor(0, 255, 255));
  EXPECT_FALSE(reconstruction.isEmpty());
  EXPECT_TRUE(QRect(0, 60, kWidth, 133).contains(reconstruction));
}

TEST(DrawNefDisplay, DrawsAxesEllipseAndReconstructionAroundTheCentre) {
  HarmonicTable table(5);
  ChainGeometry geometry;
  ASSERT_TRUE(ComputeEllipticFourier(test_chains::kRectangle, table, geometry));
  ASSERT_EQ(NormalizeByFirstHarmonic(table), NormalizeStatus::Done);
  QImage picture = Picture();
  DrawNefDisplay(picture, table);

  const QColor grey(128, 128, 128);
  for (const QPoint& p : {QPoint(126, 0), QPoint(126, 252), QPoint(0, 126), QPoint(252, 126)})
    EXPECT_EQ(picture.pixelColor(p), grey) << p.x() << "," << p.y();
  // A unit semi-major axis spans 84 pixels; the minor one is sqrt(2) - 1 of it.
  const QRect ellipse = DrawnBounds(picture, QColor(255, 0, 0));
  EXPECT_EQ(ellipse.left(), 42);
  EXPECT_NEAR(ellipse.right(), 210, 1);
  EXPECT_NEAR(ellipse.top(), 126 - 84 * (std::sqrt(2.0) - 1), 1.5);
  EXPECT_EQ(DrawnBounds(picture, QColor(0, 0, 255)).center(), QPoint(209, 125));
  EXPECT_FALSE(DrawnBounds(picture, QColor(0, 255, 0)).isEmpty());
  EXPECT_FALSE(DrawnBounds(picture, QColor(0, 255, 255)).isEmpty());
}

// A turn to a start near the centre makes the outline huge; it is drawn
// clipped, not as undefined pixels.
TEST(DrawNefDisplay, HugeAndUndefinedValuesStayDrawable) {
  HarmonicTable table(2);
  table[1] = {1e300, 0, 0, NAN};
  table[2] = {-1e300, 1e300, INFINITY, 0};
  QImage picture = Picture();
  DrawNefDisplay(picture, table);
  EXPECT_EQ(picture.pixelColor(126, 0), QColor(128, 128, 128));
}

}  // namespace
}  // namespace tellix
