// Whether a traced outline goes round its whole object. The tracer stops at
// its first return to the start pixel, so an object whose start pixel is the
// only link between two parts is traced round one part only.
#pragma once

#include <cstdint>
#include <vector>

namespace tellix {

// The pixels on and inside the closed walk of `chain` (codes in image
// directions, 1 up): by Pick's theorem the walk's area plus half its steps
// plus one. For a whole outline this is the object's area plus its holes;
// a walk that misses a part of its object gives less than the area.
std::int64_t EnclosedPixels(const std::vector<std::int16_t>& chain);

inline bool TracedWhole(const std::vector<std::int16_t>& chain, std::int32_t area) {
  return EnclosedPixels(chain) >= area;
}

}  // namespace tellix
