// The region a group of points covers in a plane: its convex hull
// (formats/convex_hull.h), or its
// 95 % concentration ellipse (the ellipse that holds 95 % of a bivariate
// normal population with the points' mean and covariance).
#pragma once

#include <vector>

#include "formats/convex_hull.h"
#include "formats/elliptic_fourier.h"

namespace tellix {

using PlanePoint = OutlinePoint;

// `corners` points of the ellipse; empty for fewer than three points or a
// covariance without spread in some direction.
std::vector<PlanePoint> ConcentrationEllipse(const std::vector<PlanePoint>& points,
                                             int corners = 96);

}  // namespace tellix
