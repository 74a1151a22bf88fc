// What the discriminate command prints of a validation: the classification
// by nested leave-one-out or k-fold cross-validation, or by the
// leave-one-out that is not nested, and accuracy against the number of
// components, also as a table.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/nested_validation.h"
#include "formats/status.h"

namespace tellix {

// The accuracy line and the confusion table, summed over the repeats.
void WriteNestedClassification(std::ostream& out, const ValidationPlan& plan,
                               const NestedAccuracy& run, const ObjectGroups& groups);

// The leave-one-out classification on scores of a PCA of every object.
void WriteResubstitutionClassification(std::ostream& out, const Classification& classification,
                                       const ObjectGroups& groups);

// What the plan validates by, "Nested leave-one-out (the PCA refitted
// without each object)"; without a plan the leave-one-out that is not
// nested.
std::string SchemeText(const std::optional<ValidationPlan>& plan);

// The leave-one-out that is not nested of each count, in the form of a
// nested validation's results (one repeat each). Refused, naming the
// count, when a count cannot be analysed.
Result<std::vector<NestedAccuracy>> ResubstitutionRuns(const Eigen::MatrixXd& scores,
                                                       const ObjectGroups& groups,
                                                       const std::vector<int>& components);

// One line per component count, those beyond the rule of component_rule.h
// marked with "*" and the rule said below them.
void WriteAccuracyByComponents(std::ostream& out, const std::optional<ValidationPlan>& plan,
                               const std::vector<NestedAccuracy>& runs, const ObjectGroups& groups);

// "components,accuracy,lowest,highest", one row per count.
void WriteAccuracyTable(std::ostream& out, const std::vector<NestedAccuracy>& runs);

}  // namespace tellix
