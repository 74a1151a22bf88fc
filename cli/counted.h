// A count with its noun, singular for one: "1 harmonic", "20 harmonics",
// "0 objects". For the commands' summary lines.
#pragma once

#include <string>

namespace tellix {

inline std::string Counted(long long count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace tellix
