/*
 * Gathers a result file's method and axes, and on request the deviations needed to rescale a
 * correlation result, stopping at the first read that fails.
 */
#include "cli/correlation_axes.h"

#include "analysis/result_source.h"
#include "analysis/standardised_axes.h"

namespace tellix {

Result<ResultAxes> ReadResultAxes(const std::filesystem::path& result, bool withDeviations) {
  ResultAxes read;
  const auto information = ReadResultSource(result);
  if (!information) return information.status();
  auto axes = ReadPrincipalAxes(result, AxesEigenvalues::Read);
  if (!axes) return axes.status();
  read.axes = std::move(*axes);
  read.covariance = information->covariance;
  // A covariance result skips this step, so its deviations stay empty even when they were asked
  // for.
  if (withDeviations && !read.covariance) {
    auto deviations = AnalysedDeviations(information->nefPath, read.axes, information->objectCount);
    if (!deviations) return deviations.status();
    read.deviations = std::move(*deviations);
  }
  return read;
}

}  // namespace tellix
