// One call of the contour library: read the components of a result file
// and write the contours of the first `count` of them.
#pragma once

#include <filesystem>
#include <ostream>

#include "formats/status.h"
#include "pca/principal_axes.h"

namespace tellix {

// After "component C, -2StD: coefficient a3": why a contour cannot be written.
inline constexpr const char* kContourOverflowText =
    " overflows: the component's standard deviation times its eigenvector leaves the double "
    "range";

// Writes the whole PCC file of components 1 ... count (1 ... P) of `axes`,
// which must hold the eigenvalues. Every coefficient is checked before its
// component is written; the first that is not a finite number ends the
// writing with its failure (Damaged, naming the component, the set and the
// coefficient), and the caller then keeps the file from appearing.
Status WriteContours(std::ostream& pcc, const PrincipalAxes& axes, int count);

// Fails when the result file cannot be read or is damaged, the count is not
// in 1 ... P, the PCC file cannot be written or names the result file, or a
// contour is not finite; the PCC file appears only when it is complete.
Status ReconstructContours(const std::filesystem::path& resultPath,
                           const std::filesystem::path& pccPath, int count);

}  // namespace tellix
