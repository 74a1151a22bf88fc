/*
 * Checks truncation and clamping on single values, then through a centred mapping, and last the
 * fitting of boxes with and without an extent.
 */
#include "ui/panel_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tellix {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(PanelPixel, TruncatesTowardZeroAndHoldsWhatIsFarOrNoNumber) {
  const struct {
    double value;
    int pixel;
  } kCases[] = {
      {12.9, 12},
      {-12.9, -12},
      {32766.5, 32766},
      {1e300, kPanelPixelLimit},
      {kInf, kPanelPixelLimit},
      {-1e300, -kPanelPixelLimit},
      {-kInf, -kPanelPixelLimit},
      {kNan, -kPanelPixelLimit},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(PanelPixel(c.value), c.pixel);
  }
}

// Both axes go through the clamp: x directly, y after the flip.
TEST(PanelMapping, HoldsHugeAndUndefinedCoordinatesOnBothAxes) {
  // One unit is 84 pixels from the centre at 126, so (1, 1) gives x = 126 + 84 = 210 and, flipped,
  // y = 126 - 84 = 42.
  const PanelMapping map = PanelMapping::Centred(126, 84);
  const struct {
    double x, y;
    QPoint pixel;
  } kCases[] = {
      {0, 0, QPoint(126, 126)},
      {1, 1, QPoint(210, 42)},
      {1e300, 0, QPoint(kPanelPixelLimit, 126)},
      {0, 1e300, QPoint(126, -kPanelPixelLimit)},
      {-1e300, -1e300, QPoint(-kPanelPixelLimit, kPanelPixelLimit)},
      {kNan, 0, QPoint(-kPanelPixelLimit, 126)},
      {0, kNan, QPoint(126, -kPanelPixelLimit)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(map(c.x, c.y), c.pixel);
  }
}

TEST(PanelMapping, FitsTheBoxOrPutsAnOutlineWithNoExtentOnTheCentre) {
  PanelBounds box;
  box.Include(0, 0);
  box.Include(3, 1);
  // The wider range sets the scale, 0.9 * 253 / 3 = 75.9. The point (0, 0) falls at (12.65,
  // 164.45) and (3, 1) at (240.35, 88.55), both then truncated.
  const PanelMapping fitted = PanelMapping::Fitted(box, 253, 0.9);
  EXPECT_TRUE(fitted.hasExtent());
  EXPECT_EQ(fitted(0, 0), QPoint(12, 164));
  EXPECT_EQ(fitted(3, 1), QPoint(240, 88));

  PanelBounds point, undefined;
  point.Include(5, 5);
  undefined.Include(0, 0);
  undefined.Include(kNan, 1);
  // A finite point after the undefined one must not make the box finite again.
  undefined.Include(1, 1);
  PanelBounds none;
  for (const PanelBounds* bounds : {&point, &undefined, &none}) {
    const PanelMapping map = PanelMapping::Fitted(*bounds, 253, 0.9);
    EXPECT_FALSE(map.hasExtent());
    EXPECT_EQ(map(5, 5), QPoint(126, 126));
    // Without an extent the arguments are not read, so even NaN lands on 253 / 2 = 126.5,
    // truncated to 126.
    EXPECT_EQ(map(-1e300, kNan), QPoint(126, 126));
  }
}

}  // namespace
}  // namespace tellix
