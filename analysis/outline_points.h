// Outlines reconstructed from coefficients, for drawing: the points of the
// elliptic Fourier series at evenly spaced phase angles, and the
// coefficients at a point of a morphospace.
#pragma once

#include <vector>

#include "formats/elliptic_fourier.h"
#include "pca/principal_axes.h"

namespace tellix {

// The number of points an outline is drawn with.
inline constexpr int kOutlinePoints = 256;

// `coefficients` holds 4N values a1 b1 c1 d1 ... d_N; the outline is
// centred on the origin (no A0, C0), in the coefficients' units.
std::vector<OutlinePoint> ReconstructOutline(const std::vector<double>& coefficients,
                                             int points = kOutlinePoints);

// The 4N coefficients at the mean plus `first` times the eigenvector of
// component `a` plus `second` times that of `b` (components from 0), each
// analysed coefficient moved, the others at their mean.
std::vector<double> CoefficientsAtScores(const PrincipalAxes& axes, int a, double first, int b,
                                         double second);

}  // namespace tellix
