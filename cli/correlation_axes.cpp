#include "cli/correlation_axes.h"

#include <fstream>

#include "analysis/result_source.h"
#include "analysis/standardised_axes.h"

namespace tellix {

Result<ResultAxes> ReadResultAxes(const std::filesystem::path& result, bool withDeviations) {
  ResultAxes read;
  std::string error;
  const auto information = ReadResultSource(result, error);
  if (!information) return Status(StatusCode::Damaged, kDamagedResultText).InFile(result);
  auto axes = ReadPrincipalAxes(result, AxesEigenvalues::Read);
  if (!axes) return axes.status();
  read.axes = std::move(*axes);
  read.covariance = information->covariance;
  if (withDeviations && !read.covariance) {
    auto deviations =
        AnalysedDeviations(information->nefPath, read.axes, information->objectCount, error);
    if (!deviations) return Status(StatusCode::Damaged, error);
    read.deviations = std::move(*deviations);
  }
  return read;
}

}  // namespace tellix
