// The eight direction codes of a chain: 0 is "right", counting
// counter-clockwise, with y pointing toward the top of the image.
#pragma once

namespace tellix {

struct ChainStepVector {
  int dx;
  int dy;
  double length;  // 1 for an even code, the double nearest sqrt(2) for an odd one
};

// The step of one code, computed arithmetically rather than from a table:
// dx = sign((6 - c)(2 - c)), dy = sign((4 - c) c). Codes outside 0 ... 7 are
// not rejected; they give whatever the formulas give.
// The step lengths of an even and an odd code: 1 and the double nearest
// sqrt(2), as std::sqrt(2.0) gives it. Looked up by the code's last bit, so
// that a walk over a chain does not branch on them.
inline constexpr double kStepLengths[2] = {1.0, 0x1.6a09e667f3bcdp+0};

inline ChainStepVector ChainStep(int code) {
  const long long c = code;
  const auto sign = [](long long v) { return static_cast<int>((v > 0) - (v < 0)); };
  return {sign((6 - c) * (2 - c)), sign((4 - c) * c), kStepLengths[code & 1]};
}

}  // namespace tellix
