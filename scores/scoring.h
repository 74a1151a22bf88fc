// One call of the score library: read the components of a result file,
// stream the objects of a NEF file and write their scores.
#pragma once

#include <filesystem>

namespace tellix {

// False when the result file cannot be read or is damaged, the count is not
// in 1 ... P, the NEF file cannot be opened or holds only header lines, the
// score file cannot be written or names one of the input files, a record
// is cut short or holds a number that is not finite, or a file fails to
// read; the score file then holds what was written before (for a cut-short
// record its name without scores).
bool ScoreObjects(int count, const std::filesystem::path& nefPath,
                  const std::filesystem::path& resultPath, const std::filesystem::path& scorePath);

}  // namespace tellix
