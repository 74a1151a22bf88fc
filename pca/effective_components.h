// The number of effective principal components: those whose share of the
// total variance is larger than 1 / P, judged on the eigenvalues as the
// result window shows them (seven significant digits). The score and contour
// commands propose it as the number of components.
#pragma once

#include <vector>

#include "formats/textio/number_format.h"

namespace tellix {

// The result window's and the report's number form, named "%14.7e" there:
// seven significant digits, a capital "E" and three exponent digits.
inline constexpr ExponentForm kResultGridForm{14, 6, true, 3};

// Whether component i + 1 is effective: its eigenvalue as shown, divided by
// the sum of the eigenvalues, is larger than 1 / P.
std::vector<bool> EffectiveMarks(const std::vector<double>& eigenvalues);

// The number of effective components; 0 when none is marked, as with P
// equal eigenvalues.
int EffectiveCount(const std::vector<double>& eigenvalues);

// The number of components the score and contour dialogs propose: the
// effective count within the count box's designed limits of 1 ... 20.
int ProposedComponentCount(const std::vector<double>& eigenvalues);

}  // namespace tellix
