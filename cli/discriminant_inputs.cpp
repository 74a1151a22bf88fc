#include "cli/discriminant_inputs.h"

#include "analysis/nef_sample.h"
#include "analysis/refitted_components.h"
#include "analysis/result_source.h"
#include "analysis/score_table.h"
#include "pca/effective_components.h"
#include "pca/principal_axes.h"

namespace tellix {
namespace {

std::optional<DiscriminantInputs> FromScores(const std::string& path, std::string& error) {
  const auto table = ReadScoreTable(path, error);
  if (!table || table->objects() == 0) {
    error = path + ": " + (table ? "the score file holds no object" : error);
    return std::nullopt;
  }
  DiscriminantInputs inputs;
  inputs.title = path;
  inputs.names = table->names;
  inputs.scores.resize(table->objects(), table->components);
  for (int i = 0; i < table->objects(); ++i)
    for (int c = 0; c < table->components; ++c) inputs.scores(i, c) = table->Score(i, c);
  // The file holds as many scores as were asked for when it was written:
  // by default the effective components.
  inputs.proposedComponents = table->components;
  return inputs;
}

std::optional<DiscriminantInputs> FromNef(const std::string& nef, const std::string& result,
                                          std::string& error) {
  PrincipalAxes axes;
  std::string problem;
  const auto source = ReadResultSource(result, error);
  if (!source || !ReadPrincipalAxes(result, AxesEigenvalues::Read, axes, &problem)) {
    error = result + ": " +
            (problem.empty() ? "cannot read the PCA result file, or it is damaged" : problem);
    return std::nullopt;
  }
  auto sample = ReadNefSample(nef, axes.flags, error);
  if (!sample) {
    error = nef + ": " + error;
    return std::nullopt;
  }
  DiscriminantInputs inputs;
  inputs.title = nef + " on " + result;
  inputs.names = std::move(sample->names);
  inputs.analysed = std::move(sample->analysed);
  inputs.correlation = !source->covariance;
  inputs.nested = true;
  // The scores of the whole sample, refitted as the folds are (for a
  // correlation result those of the standardised coefficients).
  const auto fit = FitComponents(inputs.analysed, inputs.correlation);
  if (!fit) {
    error = nef + ": the PCA cannot be fitted on its objects";
    return std::nullopt;
  }
  inputs.scores = ProjectRows(*fit, inputs.analysed, axes.size);
  inputs.proposedComponents = ProposedComponentCount(axes.eigenvalues);
  return inputs;
}

}  // namespace

std::optional<DiscriminantInputs> ReadDiscriminantInputs(const Arguments& args,
                                                         std::string& error) {
  const auto& files = args.positional();
  if (files.size() == 1) return FromScores(files[0], error);
  return FromNef(files[0], files[1], error);
}

}  // namespace tellix
