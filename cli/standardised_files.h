// The score and contour files of a correlation result in the standardised
// coefficients' terms: the scores of the standardised coefficients, and
// contours whose moves are scaled back by each coefficient's standard
// deviation. Same layouts as the libraries' files; the score file opens
// with the line that says its scores are standardised (score_table.h).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "cli/correlation_axes.h"

namespace tellix {

// The refusal for --standardised on a covariance result, after its path.
inline constexpr const char* kStandardisedCovarianceText =
    "is a covariance result, whose scores and contours are in the coefficients' own units "
    "already; --standardised is for correlation results";

// Scores every object of `nef` (read with the result's N) on components
// 1 ... count. On failure the stream holds the lines written so far.
Status WriteStandardisedScores(const std::filesystem::path& nef, const ResultAxes& result,
                               int count, std::ostream& score);

// The contours of components 1 ... count in the coefficients' own units; fails
// as WriteContours does.
Status WriteStandardisedContours(const ResultAxes& result, int count, std::ostream& pcc);

}  // namespace tellix
