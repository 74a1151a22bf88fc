// Which scores a score (.pcs) file holds. The score library writes the
// classic scores, plain projections of the centred coefficients, in the
// layout it defines; a file of the scores of standardised coefficients (a
// correlation result's own) opens with one line more, before its header,
// that says so. Readers that know the line take the kind from it.
#pragma once

namespace tellix {

inline constexpr const char* kStandardisedScoresLine = "#SCORES standardised";

}  // namespace tellix
