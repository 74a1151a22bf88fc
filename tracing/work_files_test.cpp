#include "tracing/work_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "test_support/scoped_variable.h"
#include "test_support/temp_folder.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// A process killed outright leaves its folder; the next process's first
// work files remove it, and the folders of live processes and of others stay.
TEST(WorkFiles, TheFirstRemoveTheFoldersOfProcessesThatAreGone) {
  TempFolder temp;
  const ScopedVariable variable("TEMP", temp.path().string());
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string live = "rimtrace_" + std::to_string(getppid()) + "_abc123";
  for (const std::string& name : {"rimtrace_" + std::to_string(gone) + "_abc123", live,
                                  std::string("rimtrace_abc123"), std::string("other_1_abc")}) {
    fs::create_directory(temp.Path(name));
    std::ofstream(temp.Path(name) / "~work1.bmp") << "left";
  }
  const WorkFiles files;
  ASSERT_TRUE(files.ok());
  const fs::path own = fs::path(files.work1Bmp()).parent_path();
  EXPECT_EQ(own.filename().string().rfind("rimtrace_" + std::to_string(getpid()) + "_", 0), 0u);
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(temp.path()))
    if (entry.path() != own) left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{live, "rimtrace_abc123", "other_1_abc"}));
}

}  // namespace
}  // namespace tellix
