/*
 * Reads the result file before looking at the option, since both the default count and the upper
 * limit come from its eigenvalues.
 */
#include "cli/component_option.h"

#include "pca/effective_components.h"
#include "pca/principal_axes.h"

namespace tellix {

std::optional<int> ComponentCount(const Arguments& args, const std::filesystem::path& result,
                                  std::string& error) {
  PrincipalAxes axes;
  std::string problem;
  if (!ReadPrincipalAxes(result, AxesEigenvalues::Read, axes, &problem)) {
    error = result.string() + ": " +
            (problem.empty() ? "cannot read the PCA result file, or it is damaged" : problem);
    return std::nullopt;
  }
  // For a file of 5 components, "6" is refused; the proposed count is returned without a range
  // check.
  return args.IntValue("--components", ProposedComponentCount(axes.eigenvalues), 1, axes.size,
                       error);
}

}  // namespace tellix
