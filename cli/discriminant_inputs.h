// What the discriminate command analyses: the objects' names and their
// scores on the first components, from a score file, or from a NEF file and
// its PCA result, whose coefficients and method a nested validation refits.
#pragma once

#include <Eigen/Dense>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"

namespace tellix {

struct DiscriminantInputs {
  std::string title;               // "IN.nef on RESULT.pcr", or the score file
  std::vector<std::string> names;  // per object
  Eigen::MatrixXd scores;          // objects x the scores at hand
  int proposedComponents = 0;      // K when --pcs is not given
  // From a NEF file only: its analysed coefficients and the method.
  bool nested = false;
  Eigen::MatrixXd analysed;
  bool correlation = false;
};

// From the command's positional arguments: one score file, or a NEF file
// and a PCA result. Empty, with `error` set (naming the file), otherwise.
std::optional<DiscriminantInputs> ReadDiscriminantInputs(const Arguments& args, std::string& error);

}  // namespace tellix
