/*
 * Reads the steady clock and truncates its time since epoch to whole milliseconds.
 */
#include "ui/tick_count.h"

#include <chrono>

namespace tellix {

uint64_t TickCount() {
  using std::chrono::steady_clock;
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace tellix
