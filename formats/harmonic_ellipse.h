// The ellipse that one harmonic draws: x = a cos t + b sin t,
// y = c cos t + d sin t. Its semi-axes are the singular values of
// [a b; c d], which do not change under rotation, starting point or
// uniform scaling, so a normalised table gives the raw outline's ratio.
#pragma once

#include <string>

#include "formats/harmonic_table.h"

namespace tellix {

struct EllipseAxes {
  double semiMajor;
  double semiMinor;
};

EllipseAxes HarmonicEllipseAxes(const HarmonicRow& row);

// The minor to major axis ratio of the harmonic's ellipse, 0 ... 1 (0 for a
// harmonic of no size). Near 1 the first harmonic is nearly a circle, its
// orientation is decided by small details, and a first-harmonic
// normalisation may turn such an object by half a turn against its peers.
double HarmonicAxisRatio(const HarmonicRow& row);

// An object whose first-harmonic ratio is above this counts as ambiguous.
inline constexpr double kDefaultAmbiguousRatio = 0.9;

// What the windows show by such an object: a mark short enough for a
// status panel ("Ambig.:0.953") and the sentence of its tool tip; both
// empty when the ratio is at most kDefaultAmbiguousRatio.
struct AmbiguousOrientationNote {
  std::string mark;
  std::string detail;
};
AmbiguousOrientationNote AmbiguousOrientation(const HarmonicRow& firstHarmonic);

}  // namespace tellix
