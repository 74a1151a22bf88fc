// The mean outline of each group: all of them overlaid in the group
// colours on the left, and each in its own panel, captioned with its size,
// side by side on the right; every outline at one scale, and with a band of
// uncertainty tinted in its colour when one is given.
#pragma once

#include <QPainter>
#include <string>
#include <vector>

#include "analysis/bootstrap_band.h"
#include "formats/elliptic_fourier.h"

namespace tellix {

struct GroupShapes {
  std::vector<std::string> labels;
  std::vector<int> sizes;                           // objects per group
  std::vector<std::vector<OutlinePoint>> outlines;  // per group
  // Per group, the band about its mean outline; none when empty.
  std::vector<ShapeBand> bands;
};

QSizeF GroupShapesCanvas(const GroupShapes& plot);

void DrawGroupShapes(QPainter& painter, const GroupShapes& plot);

}  // namespace tellix
