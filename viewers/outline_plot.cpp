#include "viewers/outline_plot.h"

#include <algorithm>
#include <cmath>

namespace tellix {
namespace {

// Far outside any panel, yet well inside int; only rounding at extreme
// magnitudes gets near it.
constexpr double kPixelLimit = 1e7;

int Truncated(double value) {
  return static_cast<int>(std::clamp(value, -kPixelLimit, kPixelLimit));
}

bool AllFinite(std::span<const OutlinePoint> points) {
  return std::all_of(points.begin(), points.end(), [](const OutlinePoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
  });
}

}  // namespace

std::vector<QPoint> PlotPixels(std::span<const OutlinePoint> points, int width) {
  const double w = width;
  const std::vector<QPoint> centre = {QPoint(Truncated(w * 0.5), Truncated(w * 0.5))};
  if (points.empty() || !AllFinite(points)) return centre;

  double xMin = points[0].x, xMax = points[0].x, yMin = points[0].y, yMax = points[0].y;
  for (const OutlinePoint& p : points) {
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  const double dx = xMax - xMin;
  const double dy = yMax - yMin;
  const double scale = dx > dy ? kPlotFill * w / dx : kPlotFill * w / dy;
  // No extent, or one too small (or too large) to scale by.
  if (!(dx > 0 || dy > 0) || !std::isfinite(scale) || scale == 0) return centre;

  // (max + min) * scale * 0.5, halved first so that the sum cannot overflow;
  // halving is exact, so the result is the same.
  const double offX = (xMax * 0.5 + xMin * 0.5) * scale - w * 0.5;
  const double offY = (yMax * 0.5 + yMin * 0.5) * scale - w * 0.5;
  std::vector<QPoint> pixels;
  pixels.reserve(points.size());
  for (const OutlinePoint& p : points)
    pixels.emplace_back(Truncated(scale * p.x - offX), Truncated(w - scale * p.y + offY));
  return pixels;
}

}  // namespace tellix
