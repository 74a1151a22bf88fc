// Reads the temporary chain file the tracer writes: per object the number
// of values, then the codes and the terminator -1, as white-space separated
// integers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/status.h"

namespace tellix {

// The tracer holds at most this many codes of one outline.
inline constexpr int kMaxTracedCodes = 999'999;

using TempChains = std::vector<std::vector<std::int16_t>>;

// The codes of `count` objects (without terminators). Fails when the file
// cannot be read or does not hold `count` well-formed lines: a count out
// of range, a code outside 0 ... 7, a missing terminator.
Result<TempChains> ReadTempChains(const std::string& path, int count);

}  // namespace tellix
