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
    "is a correlation result and the scores are those of the standardised coefficients: the "
    "outlines are drawn in the coefficients' units";
// After "SCORES holds the classic scores of the correlation result RESULT".
inline constexpr const char* kMorphospaceClassicScoresWarning =
    ": they project the unscaled coefficients on eigenvectors of the standardised ones, so the "
    "outlines would stand in the wrong places behind them; the plot is drawn without outlines "
    "(tellix scores --standardised writes the scores they belong to)";
// Said when a correlation analysis is asked for.
inline constexpr const char* kCorrelationWeightWarning =
    "the correlation matrix gives every coefficient equal weight, so the noise of the high "
    "harmonics counts as much as the shape; for outlines the covariance matrix is the usual "
    "choice";

struct ResultAxes {
  PrincipalAxes axes;  // with the eigenvalues
  bool covariance = true;
  // For a correlation result, when asked for: the analysed coefficients'
  // standard deviations, from the analysed NEF file the result names.
  std::vector<double> deviations;
};

// Reads the axes and the method of a result file, and the deviations when
// `withDeviations` is set and the result is a correlation result; fails,
// naming the file, when any of it cannot be read.
Result<ResultAxes> ReadResultAxes(const std::filesystem::path& result, bool withDeviations);

}  // namespace tellix
