/*
 * Counts the cores in the calling thread's affinity mask, falling back to the hardware's count,
 * then to 1 when neither is known.
 */
#include "cli/default_jobs.h"

#include <sched.h>

#include <thread>

namespace tellix {

int DefaultJobs() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int cores = CPU_COUNT(&allowed);
    if (cores > 0) return cores;
  }
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

}  // namespace tellix
