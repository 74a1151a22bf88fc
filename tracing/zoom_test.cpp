/*
 * Checks the factor's text against products of the zoom steps, and the rounding of sides and
 * coordinates.
 */
#include "tracing/zoom.h"

#include <gtest/gtest.h>

namespace tellix {
namespace {

TEST(ZoomText, ShowsTheFactorAsAUserReadsIt) {
  const struct {
    double factor;
    const char* text;
  } cases[] = {
      {1.0, "x 1"},
      {1.2 * 1.2, "x 1.44"},
      {1.2 * 1.2 * 0.8, "x 1.152"},
      {1.0 * 0.8 * 0.8 * 0.8, "x 0.512"},
      {0.25, "x 0.25"},
      {1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2, "x 3.5831808"},
  };
  for (const auto& c : cases) EXPECT_EQ(ZoomText(c.factor).toStdString(), c.text) << c.factor;
}

TEST(ZoomedSide, RoundsHalvesToTheEvenNeighbour) {
  // 2.5 goes down to 2 and 3.5 up to 4, so a rule that sent halves one way would fail one of
  // these.
  EXPECT_EQ(ZoomedSide(5, 0.5), 2);  // 2.5
  EXPECT_EQ(ZoomedSide(7, 0.5), 4);  // 3.5
  EXPECT_EQ(ZoomedSide(100, 1.2), 120);
  EXPECT_EQ(UnzoomedCoordinate(30, 1.2), 25);
  EXPECT_EQ(UnzoomedCoordinate(5, 2.0), 2);  // 2.5
}

}  // namespace
}  // namespace tellix
