// The morphospace: the objects scattered on two principal components, the
// outlines the components describe reconstructed at a grid of points across
// the plot and drawn behind them, axes titled with each component's share
// of the variance, and optionally each group in its own colour and marker
// with a legend and its convex hull or 95 % ellipse.
#pragma once

#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "analysis/object_groups.h"
#include "analysis/plane_regions.h"

namespace tellix {

enum class GroupRegion { None, Hull, Ellipse };

struct Morphospace {
  std::string xTitle, yTitle;      // "PC1 (62.3 %)"
  std::vector<PlanePoint> points;  // per object, its two scores
  // The groups, or nullptr: every object in one colour, no legend.
  const ObjectGroups* groups = nullptr;
  GroupRegion region = GroupRegion::Hull;
  // The outline at a point of the plane; no background outlines when empty.
  std::function<std::vector<OutlinePoint>(double x, double y)> shapeAt;
};

// The canvas the plot needs, in points: wider with a legend.
QSizeF MorphospaceCanvas(const Morphospace& plot);

void DrawMorphospace(QPainter& painter, const Morphospace& plot);

}  // namespace tellix
