#include "viewers/tick_wait.h"

#include <gtest/gtest.h>

namespace tellix {
namespace {

// A clock that moves on by one millisecond at every reading.
struct SteppingClock {
  std::uint64_t now;
  std::uint64_t operator()() { return now++; }
};

TEST(WaitForNextTick, EndsAtTheNextSixtyFourthOfASecond) {
  const struct {
    std::uint64_t start;
    std::uint64_t lastReading;
  } cases[] = {
      {0, 16},   // 15.625 ms is the first step
      {15, 16},  // however close the next step is
      {16, 32},
      {20, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    SteppingClock clock{c.start};
    WaitForNextTick(std::ref(clock));
    EXPECT_EQ(clock.now - 1, c.lastReading);
  }

  // Sixty-four waits in a row take one second.
  SteppingClock clock{0};
  for (int i = 0; i < kTicksPerSecond; ++i) WaitForNextTick(std::ref(clock));
  EXPECT_EQ(clock.now - 1, 1000u);
}

}  // namespace
}  // namespace tellix
