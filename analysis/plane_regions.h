// The region a group of points covers in a plane: its convex hull, or its
// 95 % concentration ellipse (the ellipse that holds 95 % of a bivariate
// normal population with the points' mean and covariance).
#pragma once

#include <vector>

#include "formats/elliptic_fourier.h"

namespace tellix {

using PlanePoint = OutlinePoint;

// The hull's corners counter-clockwise, without repeating the first; fewer
// than three corners when the points are fewer or all on one line.
std::vector<PlanePoint> ConvexHull(std::vector<PlanePoint> points);

// `corners` points of the ellipse; empty for fewer than three points or a
// covariance without spread in some direction.
std::vector<PlanePoint> ConcentrationEllipse(const std::vector<PlanePoint>& points,
                                             int corners = 96);

}  // namespace tellix
