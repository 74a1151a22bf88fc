#include "ui/panel_mapping.h"

#include <algorithm>
#include <cmath>

namespace tellix {

int PanelPixel(double value) {
  constexpr double kLimit = kPanelPixelLimit;
  if (!(value > -kLimit)) return -kPanelPixelLimit;
  if (!(value < kLimit)) return kPanelPixelLimit;
  return static_cast<int>(value);
}

void PanelBounds::Include(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    finite_ = false;
    return;
  }
  if (empty_) {
    minX_ = maxX_ = x;
    minY_ = maxY_ = y;
    empty_ = false;
    return;
  }
  minX_ = std::min(minX_, x);
  maxX_ = std::max(maxX_, x);
  minY_ = std::min(minY_, y);
  maxY_ = std::max(maxY_, y);
}

PanelMapping::PanelMapping(double scale, double offX, double top, double offY, bool hasExtent)
    : scale_(scale), offX_(offX), top_(top), offY_(offY), hasExtent_(hasExtent) {}

PanelMapping PanelMapping::Fitted(const PanelBounds& bounds, int width, double fill) {
  const double w = width;
  // With no extent every point lands on the centre: a scale of 0 and the
  // offsets of the centre.
  const PanelMapping centre(0, -w * 0.5, w * 0.5, 0, false);
  if (bounds.empty() || !bounds.finite()) return centre;
  const double dx = bounds.maxX() - bounds.minX();
  const double dy = bounds.maxY() - bounds.minY();
  const double scale = dx > dy ? fill * w / dx : fill * w / dy;
  if (!(dx > 0 || dy > 0) || !std::isfinite(scale) || scale == 0) return centre;
  // (max + min) * scale / 2, halved first so that the sum cannot overflow;
  // halving is exact, so the result is the same.
  const double offX = (bounds.maxX() * 0.5 + bounds.minX() * 0.5) * scale - w * 0.5;
  const double offY = (bounds.maxY() * 0.5 + bounds.minY() * 0.5) * scale - w * 0.5;
  return PanelMapping(scale, offX, w, offY, true);
}

PanelMapping PanelMapping::Centred(int centre, double unit) {
  return PanelMapping(unit, -centre, centre, 0, true);
}

QPoint PanelMapping::operator()(double x, double y) const {
  if (!hasExtent_) return QPoint(PanelPixel(-offX_), PanelPixel(top_));
  return QPoint(PanelPixel(scale_ * x - offX_), PanelPixel(top_ - scale_ * y + offY_));
}

}  // namespace tellix
