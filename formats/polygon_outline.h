// Outlines given as the corners of a closed polygon (points digitised in
// other tools), and their elliptic Fourier analysis: the same Kuhl and
// Giardina sums over the straight segments that a chain's steps give, so a
// chain's polygon has the chain's coefficients.
#pragma once

#include <string>
#include <vector>

#include "formats/harmonic_table.h"

namespace tellix {

struct PolygonPoint {
  double x, y;  // y up, as a chain's
};

// One outline: its name, its corners in outline order, and where it was
// read ("line 12"), for messages.
struct PolygonOutline {
  std::string name;
  std::vector<PolygonPoint> points;
  std::string place;
};

// Fills rows 0 ... N of `table` from the segments of a checked polygon
// (polygon_check.h), the
// last point joined to the first, and gives its perimeter. Returns false,
// leaving both untouched, when the work array cannot be allocated or N is
// above kMaxAnalysedHarmonic.
bool ComputePolygonFourier(const std::vector<PolygonPoint>& points, HarmonicTable& table,
                           double& perimeter);

}  // namespace tellix
