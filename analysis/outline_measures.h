// Size and simple shape measures of a traced outline: the numbers reported
// beside the Fourier analysis. All lengths in pixels; a record's area per
// pixel turns them into millimetres.
//
// The chain runs through the centres of the object's edge pixels, half a
// pixel inside its edge. The perimeter is that of the object's edge: each
// step counts by its length along the outline's direction there (taken
// from the chord over kDirectionSteps steps on either side), which is exact
// for a straight edge at any angle where the plain 1 and sqrt(2) of the
// steps overcount a slanted edge by up to 8 per cent, plus pi, by which the
// outline half a pixel further out is longer (for an outline that turns
// once round).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "formats/chain_record.h"
#include "formats/status.h"

namespace tellix {

inline constexpr int kDirectionSteps = 2;

struct OutlineMeasures {
  double area;          // the object's pixels, as the tracer counted them
  double perimeter;     // of the object's edge, see above
  double centroidSize;  // the root mean square distance of the chain from its centroid
  double circularity;   // 4 pi area / perimeter^2: 1 for a disc, pi / 4 for a square
  // The major over the minor axis of the first-harmonic ellipse; empty for
  // an outline whose ellipse has no width.
  std::optional<double> elongation;
  int width, height;  // the bounding box of the object's pixels
};

// The perimeter of the object's edge, as above, for a chain of at least one
// step.
double EdgePerimeter(std::span<const std::int16_t> codes);

// The measures of one record: its codes, and its area token (the fifth) as
// the pixel count. Damaged when that token is no whole number or the chain
// has no step.
Result<OutlineMeasures> MeasureOutline(const ChainRecord& record);

// The side of one pixel in millimetres, from the record's area per pixel
// (the fourth token); empty when the image had no scale (0) or the token is
// no positive number.
std::optional<double> MillimetresPerPixel(const ChainRecord& record);

}  // namespace tellix
