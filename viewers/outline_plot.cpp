/*
 * Turns an outline into panel pixels in two passes, the first gathering the bounds that the
 * second's mapping needs; an outline without extent becomes one pixel.
 */
#include "viewers/outline_plot.h"

#include "ui/panel_mapping.h"

namespace tellix {

std::vector<QPoint> PlotPixels(std::span<const OutlinePoint> points, int width) {
  PanelBounds bounds;
  for (const OutlinePoint& p : points) bounds.Include(p.x, p.y);
  const PanelMapping map = PanelMapping::Fitted(bounds, width, kPlotFill);
  if (!map.hasExtent()) return {map(0, 0)};
  std::vector<QPoint> pixels;
  pixels.reserve(points.size());
  for (const OutlinePoint& p : points) pixels.push_back(map(p.x, p.y));
  return pixels;
}

}  // namespace tellix
