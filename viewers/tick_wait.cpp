/*
 * Turns millisecond readings into whole ticks and spins until that number rises.
 */
#include "viewers/tick_wait.h"

namespace tellix {
namespace {

std::uint64_t TickOf(std::uint64_t milliseconds) {
  // Rounds down: 15 gives 0, 16 gives 1.
  return milliseconds * kTicksPerSecond / 1000;
}

}  // namespace

void WaitForNextTick(const TickClock& clock) {
  const std::uint64_t first = TickOf(clock());
  while (TickOf(clock()) <= first) {
  }
}

}  // namespace tellix
