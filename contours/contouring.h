// One call of the contour library: read the components of a result file
// and write the contours of the first `count` of them.
#pragma once

#include <filesystem>
#include <ostream>

#include "pca/principal_axes.h"

namespace tellix {

// Writes the whole PCC file of components 1 ... count (1 ... P) of `axes`,
// which must hold the eigenvalues.
void WriteContours(std::ostream& pcc, const PrincipalAxes& axes, int count);

// False when the result file cannot be read or is damaged, the count is not
// in 1 ... P, or the PCC file cannot be written or names the result file;
// the PCC file appears only when it is complete.
bool ReconstructContours(const std::filesystem::path& resultPath,
                         const std::filesystem::path& pccPath, int count);

}  // namespace tellix
