#include "cli/default_jobs.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace tellix {
namespace {

// As `taskset -c A,B` starts a process: its calling thread may run on two of
// the cores it had, and the default number of jobs follows.
TEST(DefaultJobs, IsTheNumberOfCoresTheProcessMayRunOn) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  EXPECT_EQ(DefaultJobs(), CPU_COUNT(&allowed));
  if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "one core only";
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int cpu = 0; CPU_COUNT(&two) < 2; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &two);
  ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
  EXPECT_EQ(DefaultJobs(), 2);
  ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
}

}  // namespace
}  // namespace tellix
