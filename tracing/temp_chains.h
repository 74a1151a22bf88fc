// Reads the temporary chain file the tracer writes: per object the number
// of values, then the codes and the terminator -1, as white-space separated
// integers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tellix {

// The tracer holds at most this many codes of one outline.
inline constexpr int kMaxTracedCodes = 999'999;

// Fills `chains` with the codes of `count` objects (without terminators).
// False when the file cannot be read or does not hold `count` well-formed
// lines: a count out of range, a code outside 0 ... 7, a missing
// terminator.
bool ReadTempChains(const std::string& path, int count,
                    std::vector<std::vector<std::int16_t>>& chains);

}  // namespace tellix
