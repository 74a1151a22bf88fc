// The converter's two displays, drawn into square pictures of width W with
// y pointing up. The left one shows the chain as traced and its raw Fourier
// reconstruction, scaled to nine tenths of the box; the right one the
// normalised reconstruction and its first-harmonic ellipse on axes through
// the centre, a unit of size spanning two thirds of the half-width.
#pragma once

#include <QImage>

#include "formats/elliptic_fourier.h"
#include "formats/harmonic_table.h"

namespace tellix {

// White outline through the chain points, a yellow circle at the start and
// the aqua reconstruction with the centre terms, from the raw table.
void DrawChainDisplay(QImage& picture, const ChainGeometry& geometry, const HarmonicTable& raw);

// Grey axes, the first-harmonic ellipse in red with a blue start mark, and
// the full reconstruction without the centre in lime with an aqua start mark.
void DrawNefDisplay(QImage& picture, const HarmonicTable& normalised);

}  // namespace tellix
