/*
 * Checks on the real clock that successive readings do not decrease and that they count
 * milliseconds.
 */
#include "ui/tick_count.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace tellix {
namespace {

TEST(TickCountTest, NeverGoesBack) {
  uint64_t last = TickCount();
  for (int i = 0; i < 100000; ++i) {
    const uint64_t now = TickCount();
    ASSERT_GE(now, last);
    last = now;
  }
}

TEST(TickCountTest, CountsMilliseconds) {
  const uint64_t start = TickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  const uint64_t elapsed = TickCount() - start;
  // Truncating both readings cannot lose a millisecond: 0.9 to 120.9 still gives 120.
  EXPECT_GE(elapsed, 120u);
  EXPECT_LT(elapsed, 5000u);  // a loaded machine, not seconds or microseconds
}

}  // namespace
}  // namespace tellix
