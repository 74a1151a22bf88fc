// A NEF file's objects held in memory for a cross-validation: their names
// and the coefficients a PCA result analysed, one object per row.
#pragma once

#include <Eigen/Dense>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/status.h"

namespace tellix {

struct NefSample {
  std::vector<std::string> names;
  Eigen::MatrixXd analysed;  // objects x P, the coefficients of flag 1 in analysed order
};

// `flags` are a result's 4N coefficient flags; the file must hold N
// harmonics. Fails, naming the file, as ForEachNefObject does, and Refused
// when its N is another.
Result<NefSample> ReadNefSample(const std::filesystem::path& path, const std::vector<int>& flags);

}  // namespace tellix
