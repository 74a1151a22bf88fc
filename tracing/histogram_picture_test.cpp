/*
 * Checks bar heights and colours by reading pixels back from pictures drawn from small hand-made
 * histograms.
 */
#include "tracing/histogram_picture.h"

#include <gtest/gtest.h>

namespace tellix {
namespace {

int BarHeight(const QImage& picture, int bar) {
  int height = 0;
  // Bar 0 stands in column 6, and any pixel that is not white counts, whatever the channel's
  // colour.
  for (int y = 0; y < picture.height(); ++y)
    height += picture.pixel(bar + 6, y) != qRgb(255, 255, 255);
  return height;
}

TEST(HistogramPicture, DrawsTwoLevelsPerBarInTheChannelsColourUpToTenElevenths) {
  Histogram histogram{};
  histogram[10] = 0.3;
  histogram[11] = 0.3;   // bar 5, the largest
  histogram[200] = 0.4;  // bar 100
  const QImage picture = HistogramPicture(histogram, 1);
  ASSERT_EQ(picture.size(), QSize(140, 55));
  EXPECT_EQ(BarHeight(picture, 5), 50);    // 55 / 1.1
  EXPECT_EQ(BarHeight(picture, 100), 33);  // 0.4 / 0.6 of 50, rounded
  EXPECT_EQ(BarHeight(picture, 6), 0);
  // Row 54 is the bottom row, where the bars start, so the colour is read there.
  EXPECT_EQ(picture.pixel(5 + 6, 54), QColor(Qt::green).rgb());
  EXPECT_EQ(HistogramPicture(histogram, 2).pixel(5 + 6, 54), QColor(Qt::blue).rgb());
}

TEST(HistogramPicture, AnEmptyHistogramDrawsNoBar) {
  // All sums are 0, so HistogramPicture returns before it scales.
  const QImage picture = HistogramPicture(Histogram{}, 0);
  EXPECT_EQ(picture, BlankHistogramPicture());
  for (int bar = 0; bar < 128; ++bar) EXPECT_EQ(BarHeight(picture, bar), 0);
}

}  // namespace
}  // namespace tellix
