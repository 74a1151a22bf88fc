// Whether a polygon read from outside can be analysed as an outline.
#pragma once

#include "formats/polygon_outline.h"
#include "formats/status.h"

namespace tellix {

// Whether the polygon is one simple closed outline: a last point equal to
// the first only closes it and is dropped. Refused, naming the outline and
// the points, for fewer than three points, two neighbours that are the
// same point (a segment of no length), a point met twice, coordinates whose
// sums overflow or underflow a double, or two segments that touch or cross.
Status CheckPolygon(PolygonOutline& outline);

}  // namespace tellix
