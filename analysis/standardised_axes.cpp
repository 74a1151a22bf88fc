/*
 * Recomputes the standard deviations of the analysed coefficients from the NEF file and rescales
 * eigenvectors with them. AnalysedDeviations also checks the file against the stored axes, so its
 * result is the one to pass on to the two scaling functions, which undo each other up to rounding.
 */
#include "analysis/standardised_axes.h"

#include <algorithm>
#include <cmath>

#include "analysis/nef_objects.h"
#include "formats/nef_file.h"
#include "pca/coefficient_flags.h"
#include "pca/coefficient_statistics.h"

namespace tellix {
namespace {

// How far a recomputed mean may stray from the stored one, relative to the
// coefficient's spread: the stored means are exact, so only rounding.
constexpr double kMeanTolerance = 1e-9;

// Scales a copy, so the caller's axes stay as they are. Row j is an eigenvector and column k a
// coefficient: with deviation 0.2, an element 0.6 becomes 3 when divided and 0.12 when multiplied.
// There must be a deviation for each column, none of them 0 when dividing.
PrincipalAxes ScaledAxes(const PrincipalAxes& axes, const std::vector<double>& deviations,
                         bool divide) {
  PrincipalAxes scaled = axes;
  for (int j = 0; j < axes.size; ++j)
    for (int k = 0; k < axes.size; ++k) {
      double& element = scaled.eigenvectors[static_cast<std::size_t>(j) * axes.size + k];
      element = divide ? element / deviations[k] : element * deviations[k];
    }
  return scaled;
}

}  // namespace

Result<std::vector<double>> AnalysedDeviations(const std::filesystem::path& nefPath,
                                               const PrincipalAxes& axes,
                                               std::int64_t objectCount) {
  const std::vector<int> analysed = AnalysedIndices(axes.flags);
  CoefficientStatistics statistics(4 * axes.harmonics, analysed);
  const std::string where = nefPath.string() + " (the analysed NEF file)";
  const auto harmonics =
      ForEachNefObject(nefPath, [&](const NefRecord& record) { statistics.Add(record.values); });
  if (!harmonics) return harmonics.status().In(where);
  const Status changed =
      Status(StatusCode::Damaged, "its objects are no longer those of the analysis").In(where);
  // Fewer than two objects have no deviation, as the divisor is n - 1.
  if (*harmonics != axes.harmonics || statistics.count() != objectCount || statistics.count() < 2)
    return changed;
  const Eigen::MatrixXd covariance = statistics.Covariance();
  std::vector<double> deviations;
  for (int k = 0; k < axes.size; ++k) {
    const double deviation = std::sqrt(covariance(k, k));
    // k counts the analysed coefficients, as the covariance does; i is the place among all
    // coefficients, which the means use.
    const int i = analysed[k];
    // Written as a negation so that a deviation that is not a number is refused too.
    if (!(deviation > 0))
      return Status(StatusCode::Damaged, "the coefficient " + CoefficientName(i) + " has no spread")
          .In(where);
    // The larger of spread and mean sets the scale: a deviation of 0.01 and a mean of 2 allow a
    // difference of 2e-9.
    const double tolerance = kMeanTolerance * std::max(deviation, std::fabs(axes.means[i]));
    if (std::fabs(statistics.means()[i] - axes.means[i]) > tolerance) return changed;
    deviations.push_back(deviation);
  }
  return deviations;
}

PrincipalAxes AxesForStandardisedScores(const PrincipalAxes& axes,
                                        const std::vector<double>& deviations) {
  return ScaledAxes(axes, deviations, true);
}

PrincipalAxes AxesInCoefficientUnits(const PrincipalAxes& axes,
                                     const std::vector<double>& deviations) {
  return ScaledAxes(axes, deviations, false);
}

}  // namespace tellix
