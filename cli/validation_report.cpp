/*
 * Turns the results of a validation into text on a stream, as sentences with a confusion table, as
 * accuracy by component count, or as CSV. ResubstitutionRuns puts the leave-one-out that is not
 * nested into the same NestedAccuracy form as nested runs, so the table writers serve both. An
 * absent plan stands for that scheme throughout, and SchemeText words it.
 */
#include "cli/validation_report.h"

#include <algorithm>

#include "analysis/component_rule.h"
#include "analysis/discriminant_analysis.h"
#include "cli/discriminant_report.h"
#include "cli/report_text.h"
#include "formats/textio/csv.h"
#include "formats/textio/number_format.h"

namespace tellix {
namespace {

// The trace of the confusion table is the number classified rightly and its sum the number
// classified. With several repeats the table is a sum over them, so the mean and its range are
// given in place of counts.
std::string AccuracyText(const NestedAccuracy& run) {
  if (run.repeats.size() == 1)
    return std::to_string(run.confusion.trace()) + " of " + std::to_string(run.confusion.sum()) +
           " right, accuracy " + FormatFixed(run.mean, 0, 3);
  return "accuracy " + FormatFixed(run.mean, 0, 3) + ", from " + FormatFixed(run.low, 0, 3) +
         " to " + FormatFixed(run.high, 0, 3) + " over the repeats";
}

// The sizes must not be empty, since the result of min_element is dereferenced unchecked.
int Smallest(const ObjectGroups& groups) {
  return *std::min_element(groups.sizes.begin(), groups.sizes.end());
}

}  // namespace

std::string SchemeText(const std::optional<ValidationPlan>& plan) {
  if (!plan) return "Leave-one-out classification, not nested (the PCA saw every object)";
  if (plan->scheme == ValidationScheme::LeaveOneOut)
    return "Nested leave-one-out (the PCA refitted without each object)";
  // With 5 folds, 10 repeats and seed 1 this begins "Nested 5-fold cross-validation, 10 repeats";
  // a single repeat is not mentioned.
  return "Nested " + std::to_string(plan->folds) + "-fold cross-validation" +
         (plan->repeats > 1 ? ", " + std::to_string(plan->repeats) + " repeats" : "") +
         " (the PCA refitted on each fold's training objects; folds drawn with seed " +
         std::to_string(plan->seed) + ")";
}

Result<std::vector<NestedAccuracy>> ResubstitutionRuns(const Eigen::MatrixXd& scores,
                                                       const ObjectGroups& groups,
                                                       const std::vector<int>& components) {
  std::vector<NestedAccuracy> runs;
  for (int k : components) {
    // The first k columns are the scores on the first k components, so k must not exceed the
    // columns of the matrix.
    const auto result = Discriminate(scores.leftCols(k), groups);
    // One count that fails discards the runs already gathered.
    if (!result) return result.status().In("on " + std::to_string(k) + " scores");
    const Classification& c = result->leaveOneOut;
    // With a single repeat the mean, the lowest and the highest accuracy are the same number.
    runs.push_back({k, {c}, c.confusion, c.accuracy, c.accuracy, c.accuracy});
  }
  return runs;
}

void WriteNestedClassification(std::ostream& out, const ValidationPlan& plan,
                               const NestedAccuracy& run, const ObjectGroups& groups) {
  out << "\n" << SchemeText(plan) << ": " << AccuracyText(run) << " " << ChanceText(groups) << "\n";
  if (run.repeats.size() > 1) out << "Counts over the " << run.repeats.size() << " repeats:\n";
  WriteConfusion(out, groups, run.confusion);
}

void WriteResubstitutionClassification(std::ostream& out, const Classification& classification,
                                       const ObjectGroups& groups) {
  out << "\n"
      << SchemeText(std::nullopt) << ": " << classification.confusion.trace() << " of "
      << classification.confusion.sum() << " right, accuracy "
      << FormatFixed(classification.accuracy, 0, 3) << " " << ChanceText(groups) << "\n";
  WriteConfusion(out, groups, classification.confusion);
}

void WriteAccuracyByComponents(std::ostream& out, const std::optional<ValidationPlan>& plan,
                               const std::vector<NestedAccuracy>& runs,
                               const ObjectGroups& groups) {
  // The first run decides the columns for all rows, so `runs` must not be empty and its runs
  // should agree in having repeats.
  const bool repeated = runs.front().repeats.size() > 1;
  const int most = MostComponentsForGroupSize(Smallest(groups));
  out << "\n"
      << SchemeText(plan) << ", accuracy by the number of components " << ChanceText(groups)
      << ":\ncomponents  accuracy" << (repeated ? "  lowest  highest" : "") << "\n";
  bool marked = false;
  for (const NestedAccuracy& run : runs) {
    // The widths 10, 8, 6 and 7 are the lengths of the heading words, which keeps the columns
    // under them.
    out << Padded(std::to_string(run.components), 10, true) << "  "
        << Padded(FormatFixed(run.mean, 0, 3), 8, true);
    if (repeated)
      out << "  " << Padded(FormatFixed(run.low, 0, 3), 6, true) << "  "
          << Padded(FormatFixed(run.high, 0, 3), 7, true);
    if (run.components > most) {
      out << "  *";
      marked = true;
    }
    out << "\n";
  }
  if (marked)
    out << "* " << kOverfittingText << ": " << ComponentRuleText(Smallest(groups)) << "\n";
}

// The columns stay the same without repeats; lowest and highest then equal the accuracy.
void WriteAccuracyTable(std::ostream& out, const std::vector<NestedAccuracy>& runs) {
  CsvRow head;
  head.Label("components").Label("accuracy").Label("lowest").Label("highest").WriteTo(out);
  for (const NestedAccuracy& run : runs) {
    CsvRow row;
    row.Count(run.components).Number(run.mean).Number(run.low).Number(run.high).WriteTo(out);
  }
}

}  // namespace tellix
