// The eight direction codes of a chain: 0 is "right", counting
// counter-clockwise, with y pointing toward the top of the image.
#pragma once

#include <cmath>

namespace tellix {

struct ChainStepVector {
  int dx;
  int dy;
  double length;  // 1 for an even code, the double nearest sqrt(2) for an odd one
};

// The step of one code, computed arithmetically rather than from a table:
// dx = sign((6 - c)(2 - c)), dy = sign((4 - c) c). Codes outside 0 ... 7 are
// not rejected; they give whatever the formulas give.
inline ChainStepVector ChainStep(int code) {
  const long long c = code;
  const auto sign = [](long long v) { return static_cast<int>((v > 0) - (v < 0)); };
  return {sign((6 - c) * (2 - c)), sign((4 - c) * c), (c % 2 != 0) ? std::sqrt(2.0) : 1.0};
}

}  // namespace tellix
