/*
 * Reads the axes of the result file even when a count is given, since they supply both the default
 * and the upper limit of --components.
 */
#include "cli/component_option.h"

#include "pca/effective_components.h"
#include "pca/principal_axes.h"

namespace tellix {

Result<int> ComponentCount(const Arguments& args, const std::filesystem::path& result) {
  const auto axes = ReadPrincipalAxes(result, AxesEigenvalues::Read);
  if (!axes) return axes.status();
  return args.IntValue("--components", ProposedComponentCount(axes->eigenvalues), 1, axes->size);
}

}  // namespace tellix
