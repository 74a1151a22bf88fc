#include "formats/harmonic_ellipse.h"

#include <algorithm>
#include <cmath>

#include "formats/textio/number_format.h"

namespace tellix {

EllipseAxes HarmonicEllipseAxes(const HarmonicRow& row) {
  const auto [a, b, c, d] = row;
  // The squares of the semi-axes add up to S and multiply to det^2.
  const double S = a * a + b * b + c * c + d * d, det = a * d - b * c;
  const double root = std::sqrt(std::max(0.0, S * S - 4 * det * det));
  const double major = std::sqrt((S + root) / 2);
  // The minor axis from the product, which keeps its precision when the
  // ellipse is nearly a circle and the difference above would not.
  return {major, major > 0 ? std::fabs(det) / major : 0};
}

double HarmonicAxisRatio(const HarmonicRow& row) {
  const EllipseAxes axes = HarmonicEllipseAxes(row);
  return axes.semiMajor > 0 ? std::min(1.0, axes.semiMinor / axes.semiMajor) : 0;
}

AmbiguousOrientationNote AmbiguousOrientation(const HarmonicRow& firstHarmonic) {
  const double ratio = HarmonicAxisRatio(firstHarmonic);
  if (ratio <= kDefaultAmbiguousRatio) return {};
  const std::string ratioText = FormatFixed(ratio, 0, 3);
  return {"Ambig.:" + ratioText,
          "Ambiguous orientation: the first harmonic's minor to major axis ratio is " + ratioText +
              ", above " + FormatFixed(kDefaultAmbiguousRatio, 0, 1) +
              ", so the object may lie half a turn off its peers."};
}

}  // namespace tellix
