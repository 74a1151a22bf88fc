// The outline of a chain as the chain code viewer draws it: the position
// after each step, walking from (0, 0) with y up.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/elliptic_fourier.h"

namespace tellix {

// One point per code, in chain order; the start (0, 0) is not itself a point,
// so a closed chain ends at (0, 0). Codes outside 0 ... 7 take the step the
// direction formulas give them.
std::vector<OutlinePoint> ChainToPoints(std::span<const std::int16_t> codes);

}  // namespace tellix
