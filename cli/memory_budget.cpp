#include "cli/memory_budget.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

#include "formats/textio/char_class.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// A whole number as the kernel writes one; nothing for "max" (no limit) or
// anything else.
std::optional<std::int64_t> Number(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < 0) return std::nullopt;
  return value;
}

std::optional<std::int64_t> FileNumber(const fs::path& path) {
  std::ifstream in(path);
  std::string text;
  if (!std::getline(in, text)) return std::nullopt;
  return Number(text);
}

// The mount point of the cgroup2 file system: the fifth field of the
// mountinfo line whose type, after " - ", is cgroup2.
std::optional<fs::path> Cgroup2Mount(const fs::path& mountInfo) {
  std::ifstream in(mountInfo);
  for (std::string line; std::getline(in, line);) {
    const auto dash = line.find(" - ");
    if (dash == std::string::npos || line.compare(dash + 3, 8, "cgroup2 ") != 0) continue;
    std::istringstream fields(line.substr(0, dash));
    std::string id, parent, device, root, mountPoint;
    if (fields >> id >> parent >> device >> root >> mountPoint) return fs::path(mountPoint);
  }
  return std::nullopt;
}

// The process's group below the cgroup2 mount: the path of the line "0::".
std::optional<fs::path> OwnGroup(const fs::path& cgroup) {
  std::ifstream in(cgroup);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("0::")) return fs::path(line.substr(3)).relative_path();
  return std::nullopt;
}

// What the limits of the process's group and of the groups above it leave.
std::optional<std::int64_t> GroupRoom(const MemorySources& sources) {
  const auto mount = Cgroup2Mount(sources.mountInfo);
  const auto group = OwnGroup(sources.cgroup);
  if (!mount || !group) return std::nullopt;
  std::optional<std::int64_t> room;
  fs::path level = *mount;
  for (const fs::path& part : *group) {
    level /= part;
    const auto current = FileNumber(level / "memory.current").value_or(0);
    for (const char* limit : {"memory.max", "memory.high"})
      if (const auto bytes = FileNumber(level / limit)) {
        const std::int64_t left = std::max<std::int64_t>(*bytes - current, 0);
        room = std::min(room.value_or(left), left);
      }
  }
  return room;
}

// MemAvailable, in bytes.
std::optional<std::int64_t> MachineRoom(const fs::path& memInfo) {
  constexpr std::string_view kField = "MemAvailable:";
  constexpr std::string_view kUnit = " kB";
  std::ifstream in(memInfo);
  for (std::string line; std::getline(in, line);) {
    std::string_view text = line;
    if (!text.starts_with(kField) || !text.ends_with(kUnit)) continue;
    text = text.substr(kField.size(), text.size() - kField.size() - kUnit.size());
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    const auto kilobytes = Number(text);
    if (kilobytes && *kilobytes <= INT64_MAX / 1024) return *kilobytes * 1024;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> AvailableMemory(const MemorySources& sources) {
  const auto group = GroupRoom(sources);
  const auto machine = MachineRoom(sources.memInfo);
  if (group && machine) return std::min(*group, *machine);
  return group ? group : machine;
}

std::int64_t MemoryBudget(const MemorySources& sources) {
  const auto available = AvailableMemory(sources);
  return available ? *available / 4 * 3 : std::numeric_limits<std::int64_t>::max();
}

}  // namespace tellix
