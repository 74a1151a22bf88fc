// The score (.pcs) file: a header line "DATA_NAME" with "\tPC1" ... "\tPCC",
// then per object its name and its C scores, each as "\t%.6e". Fields are
// separated by one tab; lines end with CR LF.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "formats/textio/number_format.h"

namespace tellix {

inline constexpr ExponentForm kScoreValueForm{0, 6, false, 2};

// After "the scores of RECORD": why an object's scores cannot be written.
inline constexpr const char* kScoresOverflowText =
    " overflow: its coefficients lie too far from the means";

void WriteScoreHeader(std::ostream& stream, int count);

// The name alone, as written before the object's numbers are read.
void WriteScoreName(std::ostream& stream, const std::string& name);

// The first `count` scores, each after a tab, and the line end.
void WriteScoreValues(std::ostream& stream, const std::vector<double>& scores, int count);

}  // namespace tellix
