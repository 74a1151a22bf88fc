// What the commands on a result file say and do about a correlation
// result: its eigenvectors belong to the standardised coefficients, so the
// classic scores and contours are not in the coefficients' units.
#pragma once

#include <filesystem>
#include <vector>

#include "formats/status.h"
#include "pca/principal_axes.h"

namespace tellix {

inline constexpr const char* kScoresCorrelationWarning =
    "is a correlation result: these scores project the unscaled coefficients on eigenvectors "
    "of the standardised ones; --standardised writes the scores of the standardised "
    "coefficients";
inline constexpr const char* kContoursCorrelationWarning =
    "is a correlation result: these contours move the raw coefficients by 2 sqrt(eigenvalue) "
    "along eigenvectors of the standardised ones, which gives shapes no one can read; "
    "--standardised scales each move back by the coefficient's standard deviation";
inline constexpr const char* kMorphospaceCorrelationNote =
    "is a correlation result: its scores are taken as the scores of the standardised "
    "coefficients (tellix scores --standardised), and the outlines are drawn in the "
    "coefficients' units";

struct ResultAxes {
  PrincipalAxes axes;  // with the eigenvalues
  bool covariance = true;
  // For a correlation result, when asked for: the analysed coefficients'
  // standard deviations, from the analysed NEF file the result names.
  std::vector<double> deviations;
};

// Reads the axes and the method of a result file, and the deviations when
// `withDeviations` is set and the result is a correlation result; Damaged
// when any of it cannot be read.
Result<ResultAxes> ReadResultAxes(const std::filesystem::path& result, bool withDeviations);

}  // namespace tellix
