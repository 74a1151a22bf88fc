// What the discriminate command analyses: the objects' names and their
// scores on the first components, from a score file, or from a NEF file and
// its PCA result, whose coefficients and method a nested validation refits.
#pragma once

#include <Eigen/Dense>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "formats/status.h"

namespace tellix {

struct DiscriminantInputs {
  std::string title;               // "IN.nef on RESULT.pcr", or the score file
  std::vector<std::string> names;  // per object
  Eigen::MatrixXd scores;          // objects x the scores at hand
  int proposedComponents = 0;      // K when --pcs is not given
  int components = 0;              // the scores at hand
  // From a NEF file only: its analysed coefficients and the method.
  bool nested = false;
  Eigen::MatrixXd analysed;
  bool correlation = false;
};

// From the command's positional arguments: one score file, or a NEF file
// and a PCA result. Fails, naming the file, when one cannot be read or the
// score file holds no object. From a NEF file the scores are left to
// FitSampleScores.
Result<DiscriminantInputs> ReadDiscriminantInputs(const Arguments& args);

// Keeps the objects `members` (indices into the names), in that order.
void KeepObjects(DiscriminantInputs& inputs, const std::vector<int>& members);

// From a NEF file: the scores of a PCA refitted on the objects kept, as the
// folds refit it (for a correlation result those of the standardised
// coefficients). Refused when it cannot be fitted.
Status FitSampleScores(DiscriminantInputs& inputs);

}  // namespace tellix
