// Where an outline lands on a square display panel W pixels wide, y growing
// upward. Both the converter's displays and the viewers draw through it:
//
//   PanelBounds bounds;
//   for (const auto& p : points) bounds.Include(p.x, p.y);
//   const PanelMapping map = PanelMapping::Fitted(bounds, W, 0.9);
//   polygon << map(p.x, p.y);
//
// Every pixel is truncated toward zero and held inside +-kPanelPixelLimit
// (PanelPixel), so a huge or undefined coordinate still gives a point the
// painter can draw, far outside the panel.
#pragma once

#include <QPoint>

namespace tellix {

// Far outside any panel, and well inside what integers and the painter's
// fixed-point arithmetic hold.
inline constexpr int kPanelPixelLimit = 32767;

// A coordinate truncated toward zero and held at +-kPanelPixelLimit; what is
// not a number is held at -kPanelPixelLimit.
int PanelPixel(double value);

// The bounding box of the points included so far.
class PanelBounds {
 public:
  void Include(double x, double y);

  // False once a coordinate was not a finite number.
  bool finite() const { return finite_; }
  bool empty() const { return empty_; }
  double minX() const { return minX_; }
  double maxX() const { return maxX_; }
  double minY() const { return minY_; }
  double maxY() const { return maxY_; }

 private:
  bool finite_ = true;
  bool empty_ = true;
  double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

class PanelMapping {
 public:
  // The bounding box fitted to the panel: the larger of its two ranges spans
  // `fill` of the width and its centre lands at (W / 2, W / 2). An outline
  // with no extent (no point, one point, all points equal, a coordinate that
  // is not a finite number, or a range too small or too large to scale by)
  // has every point at that centre: hasExtent() is false.
  static PanelMapping Fitted(const PanelBounds& bounds, int width, double fill);

  // `unit` pixels per unit of the outline, its origin at (centre, centre).
  static PanelMapping Centred(int centre, double unit);

  bool hasExtent() const { return hasExtent_; }
  // The pixel of the point (x, y).
  QPoint operator()(double x, double y) const;

 private:
  PanelMapping(double scale, double offX, double top, double offY, bool hasExtent);

  double scale_, offX_, top_, offY_;
  bool hasExtent_;
};

}  // namespace tellix
