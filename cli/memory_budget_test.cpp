/*
 * Checks AvailableMemory and MemoryBudget on a made-up cgroup tree and kernel files kept in a
 * private folder. SetUp writes the mount table, the group line and the meminfo afresh for each
 * fixture test and makes the group's directories. The table test then swaps the limit files case
 * by case, while the next one rewrites or redirects the sources themselves. The last test uses no
 * fixture and reads the real files of the machine it runs on.
 */
#include "cli/memory_budget.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "formats/files/private_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kKilobyte = 1024;

// A process in group /batch/job of a cgroup2 tree mounted at "cg" (a cgroup
// v1 memory hierarchy mounted beside it), the files under the tree as each
// case gives them, and MemAvailable 4000000 kB.
struct BudgetCase {
  const char* what;
  std::map<std::string, std::string> groupFiles;  // below the mount
  // What AvailableMemory must return; the table test dereferences it for the budget, so a case
  // must hold a value here.
  std::optional<std::int64_t> available;
};

// A missing memory.current counts as no use. Where both groups have a limit the smaller remainder
// wins: batch leaves 500000 - 450000 = 50000 and batch/job 1000000 - 400000 = 600000, so 50000 is
// expected.
const BudgetCase kCases[] = {
    {"no limit anywhere: the machine's", {{"batch/job/memory.max", "max\n"}}, 4000000 * kKilobyte},
    {"the group's limit less its use",
     {{"batch/job/memory.max", "1000000\n"}, {"batch/job/memory.current", "400000\n"}},
     600000},
    {"memory.high below memory.max",
     {{"batch/job/memory.max", "1000000\n"},
      {"batch/job/memory.high", "700000\n"},
      {"batch/job/memory.current", "400000\n"}},
     300000},
    {"a group above leaves less",
     {{"batch/memory.max", "500000\n"},
      {"batch/memory.current", "450000\n"},
      {"batch/job/memory.max", "1000000\n"},
      {"batch/job/memory.current", "400000\n"}},
     50000},
    {"a group above its limit leaves nothing",
     {{"batch/memory.high", "500000\n"}, {"batch/memory.current", "600000\n"}},
     0},
    {"a limit above the machine's memory",
     {{"batch/job/memory.max", "900000000000\n"}, {"batch/job/memory.current", "1000\n"}},
     4000000 * kKilobyte},
};

class MemoryBudgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    sources_.mountInfo = folder_.path() / "mountinfo";
    sources_.cgroup = folder_.path() / "cgroup";
    sources_.memInfo = folder_.path() / "meminfo";
    const fs::path mount = folder_.path() / "cg";
    // The version 1 line comes first and must be passed over by its type. The mount point is read
    // up to white space, so the folder's path must hold none.
    WriteWholeFile(sources_.mountInfo,
                   "24 1 0:22 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n"
                   "25 1 0:23 / " +
                       mount.string() +
                       " rw,nosuid,relatime shared:9 - cgroup2 cgroup2 rw,nsdelegate\n");
    WriteWholeFile(sources_.cgroup, "4:memory:/elsewhere\n0::/batch/job\n");
    WriteWholeFile(sources_.memInfo,
                   "MemTotal:       24000000 kB\nMemFree:         1000000 kB\n"
                   "MemAvailable:    4000000 kB\nBuffers:           10000 kB\n");
    fs::create_directories(mount / "batch" / "job");
  }

  PrivateFolder folder_{"tellix_memory_budget_test_"};
  MemorySources sources_;
};

TEST_F(MemoryBudgetTest, IsWhatTheTightestGroupOrTheMachineLeaves) {
  for (const BudgetCase& test : kCases) {
    SCOPED_TRACE(test.what);
    // The cases share one folder, so a limit left by the case before would still count; removing a
    // file that is not there is no error.
    for (const char* level : {"batch", "batch/job"})
      for (const char* name : {"memory.max", "memory.high", "memory.current"})
        fs::remove(folder_.path() / "cg" / level / name);
    for (const auto& [name, text] : test.groupFiles)
      WriteWholeFile(folder_.path() / "cg" / name, text);
    EXPECT_EQ(AvailableMemory(sources_), test.available);
    EXPECT_EQ(MemoryBudget(sources_), *test.available / 4 * 3);
  }
}

TEST_F(MemoryBudgetTest, WithoutCgroup2TheMachinesAndWithoutEitherNoBound) {
  // Were this limit read, the answer would be at most 1000; the machine's figure shows that the
  // tree is ignored once no cgroup2 mount is listed.
  WriteWholeFile(folder_.path() / "cg/batch/job/memory.max", "1000\n");
  WriteWholeFile(sources_.mountInfo, "24 1 0:22 / /sys/fs/cgroup/memory rw - cgroup cgroup rw\n");
  EXPECT_EQ(AvailableMemory(sources_), 4000000 * kKilobyte);
  sources_.memInfo = folder_.path() / "missing";
  EXPECT_EQ(AvailableMemory(sources_), std::nullopt);
  EXPECT_EQ(MemoryBudget(sources_), std::numeric_limits<std::int64_t>::max());
}

// The process's own memory, as the kernel tells it: some, and no more than
// the machine has.
TEST(MemoryBudget, OfThisProcessIsSomeOfTheMachinesMemory) {
  const auto available = AvailableMemory();
  ASSERT_TRUE(available);
  EXPECT_GT(*available, 0);
  // The sources are read a second time here; the quarter held back allows for some memory freed
  // between the two reads.
  EXPECT_LE(MemoryBudget(), *available);
}

}  // namespace
}  // namespace tellix
