/*
 * Loads what a discriminant analysis needs, either ready-made scores or the coefficients to
 * compute them from. With one operand the scores are filled at once. With a NEF file and a result,
 * the coefficients are read under the result's flags and the scores stay empty until
 * FitSampleScores runs. KeepObjects narrows whichever matrix was loaded, so in the nested case it
 * belongs before the fit.
 */
#include "cli/discriminant_inputs.h"

#include "analysis/nef_sample.h"
#include "analysis/refitted_components.h"
#include "analysis/result_source.h"
#include "analysis/score_table.h"
#include "pca/effective_components.h"
#include "pca/principal_axes.h"

namespace tellix {
namespace {

Result<DiscriminantInputs> FromScores(const std::string& path) {
  const auto table = ReadScoreTable(path);
  if (!table) return table.status();
  if (table->objects() == 0)
    return Status(StatusCode::Damaged, "the score file holds no object").InFile(path);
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

Result<DiscriminantInputs> FromNef(const std::string& nef, const std::string& result) {
  const auto source = ReadResultSource(result);
  if (!source) return source.status();
  const auto read = ReadPrincipalAxes(result, AxesEigenvalues::Read);
  if (!read) return read.status();
  const PrincipalAxes& axes = *read;
  auto sample = ReadNefSample(nef, axes.flags);
  if (!sample) return sample.status();
  DiscriminantInputs inputs;
  inputs.title = nef + " on " + result;
  inputs.names = std::move(sample->names);
  inputs.analysed = std::move(sample->analysed);
  inputs.correlation = !source->covariance;
  inputs.nested = true;
  // Every axis of the result is at hand here, while the proposed count comes from the eigenvalues.
  // FitSampleScores later projects on this many components.
  inputs.components = axes.size;
  inputs.proposedComponents = ProposedComponentCount(axes.eigenvalues);
  return inputs;
}

}  // namespace

// The operand count is not checked here: the caller must pass at least one, and any count other
// than one needs a second.
Result<DiscriminantInputs> ReadDiscriminantInputs(const Arguments& args) {
  const auto& files = args.positional();
  if (files.size() == 1) return FromScores(files[0]);
  return FromNef(files[0], files[1]);
}

void KeepObjects(DiscriminantInputs& inputs, const std::vector<int>& members) {
  std::vector<std::string> names;
  const bool nested = inputs.nested;
  // A reference, so the assignment at the end replaces the matrix inside the inputs.
  Eigen::MatrixXd& rows = nested ? inputs.analysed : inputs.scores;
  // Filled apart from the source because the members may come in any order: {2, 0} puts old row 2
  // first and old row 0 second, for names and rows alike.
  Eigen::MatrixXd kept(static_cast<Eigen::Index>(members.size()), rows.cols());
  for (std::size_t m = 0; m < members.size(); ++m) {
    names.push_back(inputs.names[static_cast<std::size_t>(members[m])]);
    kept.row(static_cast<Eigen::Index>(m)) = rows.row(members[m]);
  }
  inputs.names = std::move(names);
  rows = std::move(kept);
}

// Needs the analysed coefficients, so it applies to nested inputs; a score file leaves that matrix
// empty.
Status FitSampleScores(DiscriminantInputs& inputs) {
  const auto fit = FitComponents(inputs.analysed, inputs.correlation);
  if (!fit) return Status(StatusCode::Refused, "the PCA cannot be fitted on the objects");
  inputs.scores = ProjectRows(*fit, inputs.analysed, inputs.components);
  return Status();
}

}  // namespace tellix
