// What the discriminate command prints of a validation: the classification
// by nested leave-one-out or k-fold cross-validation, or by the
// leave-one-out that is not nested, and nested accuracy against the number
// of components.
#pragma once

#include <ostream>
#include <vector>

#include "analysis/nested_validation.h"

namespace tellix {

// The accuracy line and the confusion table, summed over the repeats.
void WriteNestedClassification(std::ostream& out, const ValidationPlan& plan,
                               const NestedAccuracy& run, const ObjectGroups& groups);

// The leave-one-out classification on scores of a PCA of every object.
void WriteResubstitutionClassification(std::ostream& out, const Classification& classification,
                                       const ObjectGroups& groups);

// One line per component count, those beyond the rule of component_rule.h
// marked with "*" and the rule said below them.
void WriteAccuracyByComponents(std::ostream& out, const ValidationPlan& plan,
                               const std::vector<NestedAccuracy>& runs, const ObjectGroups& groups);

}  // namespace tellix
