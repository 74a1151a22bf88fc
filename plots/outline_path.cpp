/*
 * Turns outlines into painter paths and measures them, so that a caller can find one scale from
 * the extents and then draw the outlines about their centres.
 */
#include "plots/outline_path.h"

#include <algorithm>
#include <cmath>

namespace tellix {

QPainterPath OutlinePath(const std::vector<OutlinePoint>& outline, QPointF centre, double scale) {
  QPainterPath path;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Canvas y grows downwards, hence the minus: with centre (100, 100) and scale 10, (1, 2) lands
    // at (110, 80).
    const QPointF point(centre.x() + scale * outline[i].x, centre.y() - scale * outline[i].y);
    i == 0 ? path.moveTo(point) : path.lineTo(point);
  }
  path.closeSubpath();
  return path;
}

QSizeF OutlineExtent(const std::vector<std::vector<OutlinePoint>>& outlines) {
  double x = 0, y = 0;
  for (const auto& outline : outlines)
    for (const auto& point : outline) {
      x = std::max(x, std::fabs(point.x));
      y = std::max(y, std::fabs(point.y));
    }
  return {2 * x, 2 * y};
}

double LargestExtent(const std::vector<std::vector<OutlinePoint>>& outlines) {
  const QSizeF extent = OutlineExtent(outlines);
  return std::max(extent.width(), extent.height());
}

}  // namespace tellix
