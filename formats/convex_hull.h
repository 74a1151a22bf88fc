// The convex hull of points in a plane, for the regions of the score plots
// and the shape of a traced outline.
#pragma once

#include <vector>

#include "formats/elliptic_fourier.h"

namespace tellix {

// The hull's corners counter-clockwise, without repeating the first; fewer
// than three corners when the points are fewer or all on one line.
std::vector<OutlinePoint> ConvexHull(std::vector<OutlinePoint> points);

}  // namespace tellix
