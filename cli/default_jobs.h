// How many jobs a batch command runs when --jobs does not say.
#pragma once

namespace tellix {

// One per core the process may run on: taskset, cgroup cpusets and cluster
// allocations narrow them below the machine's.
int DefaultJobs();

}  // namespace tellix
