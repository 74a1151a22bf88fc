// Where the viewers put an outline on their panel: scaled so that the larger
// of its two ranges spans 90 % of the panel's width, its bounding box centred
// at (width / 2, width / 2), y flipped to grow upward. Both coordinates come
// from the width alone.
#pragma once

#include <span>
#include <vector>

#include <QPoint>

#include "formats/elliptic_fourier.h"

namespace tellix {

// The share of the panel's width that the outline's larger range spans.
inline constexpr double kPlotFill = 0.9;

// One pixel per point, mapped by PanelMapping::Fitted. A list with no extent
// (see there) gives the single pixel (width / 2, width / 2).
std::vector<QPoint> PlotPixels(std::span<const OutlinePoint> points, int width);

}  // namespace tellix
