/*
 * Adds the grey levels in pairs and draws each sum as a bar one pixel wide, rising from the bottom
 * edge of a white picture.
 */
#include "tracing/histogram_picture.h"

#include <algorithm>
#include <cmath>

namespace tellix {
namespace {

constexpr int kBars = 128;
constexpr int kFirstBarX = 6;
constexpr double kHeadroom = 1.1;

QColor ChannelColour(int channel) {
  switch (channel) {
    case 1:
      return Qt::green;
    case 2:
      return Qt::blue;
    default:
      return Qt::red;
  }
}

}  // namespace

QImage BlankHistogramPicture() {
  QImage picture(kHistogramWidth, kHistogramHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

QImage HistogramPicture(const Histogram& histogram, int channel) {
  QImage picture = BlankHistogramPicture();
  double bars[kBars];
  for (int i = 0; i < kBars; ++i) bars[i] = histogram[2 * i] + histogram[2 * i + 1];
  const double largest = *std::max_element(bars, bars + kBars);
  // With an empty histogram the scale below would divide by zero.
  if (!(largest > 0)) return picture;
  const double scale = kHistogramHeight / (kHeadroom * largest);
  const QRgb colour = ChannelColour(channel).rgb();
  for (int i = 0; i < kBars; ++i) {
    // With a largest bar of 0.6 the scale is 55 / 0.66, so that bar is 50 pixels high and starts
    // at y = 5.
    const int top = kHistogramHeight - static_cast<int>(std::nearbyint(scale * bars[i]));
    for (int y = std::max(top, 0); y < kHistogramHeight; ++y)
      picture.setPixel(i + kFirstBarX, y, colour);
  }
  return picture;
}

}  // namespace tellix
