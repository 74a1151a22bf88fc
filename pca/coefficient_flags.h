// Which of an object's 4N coefficients (a1 b1 c1 d1 a2 ... d_N) an analysis
// takes: flag 1 analysed, 0 not analysed, -1 constant (first harmonic only).
// The analysed coefficients, in coefficient order, are the analysed order.
#pragma once

#include <vector>

namespace tellix {

inline constexpr int kFlagAnalysed = 1;
inline constexpr int kFlagNotAnalysed = 0;
inline constexpr int kFlagConstant = -1;

// The coefficient indices whose flag is kFlagAnalysed, in coefficient order.
inline std::vector<int> AnalysedIndices(const std::vector<int>& flags) {
  std::vector<int> indices;
  for (int i = 0; i < static_cast<int>(flags.size()); ++i)
    if (flags[i] == kFlagAnalysed) indices.push_back(i);
  return indices;
}

}  // namespace tellix
