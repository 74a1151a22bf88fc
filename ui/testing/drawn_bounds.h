// For tests of drawings: where a picture holds a colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace tellix {

// The smallest rectangle holding every pixel of `color`; empty if none.
inline QRect DrawnBounds(const QImage& picture, const QColor& color) {
  QRect bounds;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y) == color) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

}  // namespace tellix
