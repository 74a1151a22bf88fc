// An outline as a closed painter path, mapped onto a plot: centred on a
// point of the canvas, scaled, and with y turned up.
#pragma once

#include <QPainterPath>
#include <vector>

#include "formats/elliptic_fourier.h"

namespace tellix {

QPainterPath OutlinePath(const std::vector<OutlinePoint>& outline, QPointF centre, double scale);

// The largest width and the largest height of the outlines about the
// origin they are drawn around (twice the farthest point on each axis), for
// one scale shared by all; 0 when they have no extent.
QSizeF OutlineExtent(const std::vector<std::vector<OutlinePoint>>& outlines);

// The larger of the two.
double LargestExtent(const std::vector<std::vector<OutlinePoint>>& outlines);

}  // namespace tellix
