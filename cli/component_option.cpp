#include "cli/component_option.h"

#include "pca/effective_components.h"
#include "pca/principal_axes.h"

namespace tellix {

Result<int> ComponentCount(const Arguments& args, const std::filesystem::path& result) {
  PrincipalAxes axes;
  std::string problem;
  if (!ReadPrincipalAxes(result, AxesEigenvalues::Read, axes, &problem))
    return Status(StatusCode::Damaged, problem.empty() ? kDamagedResultText : problem)
        .InFile(result);
  return args.IntValue("--components", ProposedComponentCount(axes.eigenvalues), 1, axes.size);
}

}  // namespace tellix
