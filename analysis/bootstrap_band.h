// How certain a group's mean outline is: the specimens resampled with
// replacement, the mean outline of each resample, and the band that holds
// a share (95 %) of those means at each point of the outline, measured
// along the mean outline's normal there, in the normalised frame.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/outline_points.h"

namespace tellix {

inline constexpr double kBandCoverage = 0.95;

struct ShapeBand {
  std::vector<OutlinePoint> mean;   // the mean outline of the specimens
  std::vector<OutlinePoint> inner;  // per point, the band's edge inside the outline
  std::vector<OutlinePoint> outer;  // and outside it
};

// `objects` holds each specimen's 4N coefficients (at least one). Each of
// the `resamples` draws its specimens from a stream of its own (`seed`,
// `stream` times `resamples` plus its number), so a group's band repeats
// for its seed whatever the other groups.
ShapeBand BootstrapBand(const std::vector<std::vector<double>>& objects, int resamples,
                        std::uint64_t seed, std::uint64_t stream = 0,
                        double coverage = kBandCoverage, int points = kOutlinePoints);

}  // namespace tellix
