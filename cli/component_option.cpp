#include "cli/component_option.h"

#include <fstream>

#include "pca/effective_components.h"
#include "pca/principal_axes.h"

namespace tellix {

std::optional<int> ComponentCount(const Arguments& args, const std::filesystem::path& result,
                                  std::string& error) {
  std::ifstream in(result, std::ios::binary);
  TextReader reader(in);
  PrincipalAxes axes;
  std::string problem;
  if (!in || !ReadPrincipalAxes(reader, true, axes, &problem)) {
    error = result.string() + ": " +
            (problem.empty() ? "cannot read the PCA result file, or it is damaged" : problem);
    return std::nullopt;
  }
  return args.IntValue("--components", ProposedComponentCount(axes.eigenvalues), 1, axes.size,
                       error);
}

}  // namespace tellix
