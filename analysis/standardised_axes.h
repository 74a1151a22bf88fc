// A correlation result in the coefficients' own units. Its eigenvectors
// belong to the standardised coefficients (each divided by its standard
// deviation), which the result file does not hold; they come from the
// analysed NEF file it names. With them, scores are projections of the
// standardised coefficients, and contours move each coefficient by
// 2 sqrt(lambda) v scaled back by its standard deviation: shapes one can
// read, where the raw coefficients moved by 2 sqrt(lambda) v are not.
#pragma once

#include <filesystem>
#include <vector>

#include "formats/status.h"
#include "pca/principal_axes.h"

namespace tellix {

// The standard deviations (divisor n - 1) of the analysed coefficients, in
// analysed order, over the objects of `nefPath`. Fails, naming the file as
// the analysed NEF file, when it cannot be read (as ForEachNefObject), or
// when a deviation is 0 or its objects or means are not those of the
// analysis (the file changed since; Damaged).
Result<std::vector<double>> AnalysedDeviations(const std::filesystem::path& nefPath,
                                               const PrincipalAxes& axes, std::int64_t objectCount);

// The axes with eigenvector element E[j][k] divided by deviation k: the
// plain projection on them is the score of the standardised coefficients.
PrincipalAxes AxesForStandardisedScores(const PrincipalAxes& axes,
                                        const std::vector<double>& deviations);

// The axes with E[j][k] multiplied by deviation k: a contour or a shape
// built on them moves each coefficient in its own units.
PrincipalAxes AxesInCoefficientUnits(const PrincipalAxes& axes,
                                     const std::vector<double>& deviations);

}  // namespace tellix
