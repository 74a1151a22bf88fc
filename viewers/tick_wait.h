// The pause of the viewers' animated trace: a busy wait until the next tick
// of a 64 Hz clock (15.625 ms, the step of the tick count the trace's pace
// was set for). Nothing else runs meanwhile.
#pragma once

#include <cstdint>
#include <functional>

namespace tellix {

// A millisecond clock that never goes back: TickCount, or a test's own.
using TickClock = std::function<std::uint64_t()>;

inline constexpr int kTicksPerSecond = 64;

// Reads `clock` until its reading falls in the next 1/64 s step after the
// first reading's.
void WaitForNextTick(const TickClock& clock);

}  // namespace tellix
