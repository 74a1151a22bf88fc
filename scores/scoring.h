// One call of the score library: read the components of a result file,
// stream the objects of a NEF file and write their scores.
#pragma once

#include <filesystem>

#include "formats/status.h"

namespace tellix {

// Writes the score file through a ReplacingFile: it appears only when every
// object is scored, and a failure leaves a file of that name as it was. Fails
// naming the cause: the result file cannot be read or is damaged, the count
// is not in 1 ... P, the NEF file cannot be opened or holds only header
// lines, the score file cannot be written or names one of the input files,
// a record is cut short or holds a number that is not finite, an object's
// scores are not finite (its coefficients so far from the means that the
// projection overflows), or a file fails to read.
Status ScoreObjects(int count, const std::filesystem::path& nefPath,
                    const std::filesystem::path& resultPath,
                    const std::filesystem::path& scorePath);

}  // namespace tellix
