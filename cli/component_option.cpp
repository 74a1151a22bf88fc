#include "cli/component_option.h"

#include "pca/effective_components.h"
#include "pca/principal_axes.h"

namespace tellix {

std::optional<int> ComponentCount(const Arguments& args, const std::filesystem::path& result,
                                  std::string& error) {
  PrincipalAxes axes;
  if (!ReadPrincipalAxes(result, AxesEigenvalues::Read, axes)) {
    error = result.string() + ": cannot read the PCA result file, or it is damaged";
    return std::nullopt;
  }
  return args.IntValue("--components", ProposedComponentCount(axes.eigenvalues), 1, axes.size,
                       error);
}

}  // namespace tellix
