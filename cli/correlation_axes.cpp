/*
 * Collects what the commands need from a result file: its axes, its method and, on request, the
 * deviations from the coefficient file it names.
 */
#include "cli/correlation_axes.h"

#include <fstream>

#include "analysis/result_source.h"
#include "analysis/standardised_axes.h"

namespace tellix {

std::optional<ResultAxes> ReadResultAxes(const std::filesystem::path& result, bool withDeviations,
                                         std::string& error) {
  ResultAxes read;
  const auto information = ReadResultSource(result, error);
  if (!information || !ReadPrincipalAxes(result, AxesEigenvalues::Read, read.axes)) {
    error = result.string() + ": cannot read the PCA result file, or it is damaged";
    return std::nullopt;
  }
  read.covariance = information->covariance;
  // A covariance result leaves the deviations empty and does not need its coefficient file, which
  // may have been moved since.
  if (withDeviations && !read.covariance) {
    auto deviations =
        AnalysedDeviations(information->nefPath, read.axes, information->objectCount, error);
    if (!deviations) return std::nullopt;
    read.deviations = std::move(*deviations);
  }
  return read;
}

}  // namespace tellix
