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
  inputs.components = table->components;
  return inputs;
}

std::optional<DiscriminantInputs> FromNef(const std::string& nef, const std::string& result,
                                          std::string& error) {
  const auto source = ReadResultSource(result, error);
  if (!source) {
    error = result + ": " + kDamagedResultText;
    return std::nullopt;
  }
  const auto read = ReadPrincipalAxes(result, AxesEigenvalues::Read);
  if (!read) {
    error = read.status().message();
    return std::nullopt;
  }
  const PrincipalAxes& axes = *read;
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
  inputs.components = axes.size;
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

void KeepObjects(DiscriminantInputs& inputs, const std::vector<int>& members) {
  std::vector<std::string> names;
  const bool nested = inputs.nested;
  Eigen::MatrixXd& rows = nested ? inputs.analysed : inputs.scores;
  Eigen::MatrixXd kept(static_cast<Eigen::Index>(members.size()), rows.cols());
  for (std::size_t m = 0; m < members.size(); ++m) {
    names.push_back(inputs.names[static_cast<std::size_t>(members[m])]);
    kept.row(static_cast<Eigen::Index>(m)) = rows.row(members[m]);
  }
  inputs.names = std::move(names);
  rows = std::move(kept);
}

bool FitSampleScores(DiscriminantInputs& inputs, std::string& error) {
  const auto fit = FitComponents(inputs.analysed, inputs.correlation);
  if (!fit) {
    error = "the PCA cannot be fitted on the objects";
    return false;
  }
  inputs.scores = ProjectRows(*fit, inputs.analysed, inputs.components);
  return true;
}

}  // namespace tellix
