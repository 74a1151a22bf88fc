// A monotonic millisecond clock for timing and pacing animations.
#pragma once

#include <cstdint>

namespace tellix {

// Milliseconds since an arbitrary start; never goes back, whatever happens to
// the wall clock. Only differences are meaningful.
uint64_t TickCount();

}  // namespace tellix
