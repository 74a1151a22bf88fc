// Rebuilds one outline from its elliptic Fourier coefficients and draws it
// as one closed polyline of 361 points, one per degree, y up on the page.
#pragma once

#include <array>

#include <QPainter>
#include <QPoint>

#include "formats/harmonic_table.h"

namespace tellix {

inline constexpr int kContourPointCount = 361;

// The points of the outline in `table` (without its centre terms) around
// `centre`, scaled by `scale` and rounded half to even; the last repeats the
// first.
std::array<QPoint, kContourPointCount> ContourPoints(const HarmonicTable& table, QPoint centre,
                                                     double scale);

// Draws them with the painter's pen; an outline that has shrunk to one
// point is drawn as that point.
void DrawContour(QPainter& painter, const HarmonicTable& table, QPoint centre, double scale);

}  // namespace tellix
