// The zoom of the chain coder's image views: the factor, the sizes it gives
// and how the status bar shows it.
#pragma once

#include <QSize>
#include <QString>

namespace tellix {

inline constexpr double kZoomInFactor = 1.2;
inline constexpr double kZoomOutFactor = 0.8;

// A side of a picture times the factor, to the nearest pixel (a half to the
// even neighbour).
int ZoomedSide(int side, double factor);
QSize ZoomedSize(const QSize& size, double factor);

// A view coordinate back in picture pixels, rounded the same way.
int UnzoomedCoordinate(int coordinate, double factor);

// "x " and the factor as a user reads it: at most 15 significant digits and
// no trailing zeros, so that 1.2 x 1.2 x 0.8 shows as "x 1.152".
QString ZoomText(double factor);

}  // namespace tellix
