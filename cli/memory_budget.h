// The memory a batch may fill with the images it works on at once: what the
// process may still take when the batch starts, less a margin. Read once at
// the start; the files it is read from are parameters, so that a test hands
// in a cgroup tree and a meminfo of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tellix {

// Where the kernel tells a process's memory.
struct MemorySources {
  std::filesystem::path mountInfo = "/proc/self/mountinfo";  // where cgroup2 is mounted
  std::filesystem::path cgroup = "/proc/self/cgroup";        // the process's group, "0::/PATH"
  std::filesystem::path memInfo = "/proc/meminfo";           // MemAvailable
};

// The bytes the process may still take: MemAvailable, and less when the
// memory.max or memory.high of its cgroup v2 group, or of a group above it,
// leaves less beside that group's memory.current. Nothing when neither
// tells.
std::optional<std::int64_t> AvailableMemory(const MemorySources& sources = {});

// A batch's budget: three quarters of the memory available, the rest left
// for what the process holds besides the images' work (its libraries, the
// records waiting to be written in order, the allocator's slack) and for
// the estimates' error; no bound when nothing tells what is available.
std::int64_t MemoryBudget(const MemorySources& sources = {});

}  // namespace tellix
