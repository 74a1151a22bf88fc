/*
 * Exercises ReplacingFile from creation to Commit: which mode the result gets, what the old file
 * holds meanwhile, and what stays in the folder after success or failure. The fixture gives each
 * test its own folder and a umask of 022, so expected modes do not depend on the caller's
 * environment. Failures are provoked at three stages: creating the temporary file, writing to it
 * and moving it into place.
 */
#include "formats/files/replacing_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

mode_t Mode(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// The names in the folder, so a test sees a temporary file left behind.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ReplacingFileTest : public ::testing::Test {
 protected:
  void SetUp() override { savedMask_ = umask(022); }
  void TearDown() override { umask(savedMask_); }

  TempFolder folder_;
  // Initialised from folder_, so it must stay declared after it.
  const fs::path path_ = folder_.Path("out.txt");
  mode_t savedMask_ = 0;
};

TEST_F(ReplacingFileTest, ANewFileGetsTheModeOfANewFile) {
  // The expected modes are 0644, 0600 and 0664, for example 0666 & ~022 = 0644.
  for (const mode_t mask : {022, 077, 002}) {
    SCOPED_TRACE(mask);
    umask(mask);
    // Without this the second round would replace the first round's file and keep its mode 0644
    // instead of taking a new one.
    fs::remove(path_);
    ReplacingFile file(path_);
    ASSERT_TRUE(file.ok());
    file.stream() << "new";
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Mode(path_), 0666 & ~mask);
    EXPECT_EQ(ReadWholeFile(path_), "new");
  }
}

// Batches replace files on many threads at once; finding the new file's
// mode must neither see nor leave another thread's umask.
TEST_F(ReplacingFileTest, FilesWrittenOnManyThreadsAtOnceKeepTheUmask) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([this, t] {
      for (int i = 0; i < 100; ++i) {
        ReplacingFile file(folder_.Path(std::to_string(t) + "_" + std::to_string(i)));
        file.stream() << "x";
        file.Commit();
      }
    });
  for (auto& thread : threads) thread.join();
  // The mask can only be read by setting it; setting 022 again changes nothing when the threads
  // left it alone.
  const mode_t now = umask(022);
  EXPECT_EQ(now, 022u);
  for (const auto& name : Names(folder_.path()))
    ASSERT_EQ(Mode(folder_.Path(name)), 0644u) << name;
}

TEST_F(ReplacingFileTest, AReplacedFileKeepsItsMode) {
  // 0664 has a group write bit that the umask 022 would clear, and 0755 has execute bits that a
  // new file never gets, so both show that the mode is carried over.
  for (const mode_t mode : {0600, 0640, 0664, 0755}) {
    SCOPED_TRACE(mode);
    WriteWholeFile(path_, "old");
    ASSERT_EQ(chmod(path_.c_str(), mode), 0);
    ReplacingFile file(path_);
    file.stream() << "replaced";
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Mode(path_), mode);
    EXPECT_EQ(ReadWholeFile(path_), "replaced");
  }
}

TEST_F(ReplacingFileTest, UntilCommittedTheOldFileStandsAndNoTemporaryFileStays) {
  WriteWholeFile(path_, "old");
  {
    ReplacingFile file(path_);
    file.stream() << "unfinished";
    EXPECT_EQ(ReadWholeFile(path_), "old");
  }
  EXPECT_EQ(ReadWholeFile(path_), "old");
  EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"out.txt"});
}

TEST_F(ReplacingFileTest, AFailedWriteKeepsTheOldFileAndRemovesTheTemporaryOne) {
  WriteWholeFile(path_, "old");
  {
    ReplacingFile file(path_);
    file.stream() << "half";
    // Commit finds the stream not good and returns before MoveTo, so the destructor is left to
    // drop the temporary file.
    file.stream().setstate(std::ios::badbit);  // as a full disk would
    std::string error;
    EXPECT_FALSE(file.Commit(&error));
    EXPECT_NE(error, "");
  }
  EXPECT_EQ(ReadWholeFile(path_), "old");
  EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"out.txt"});
}

TEST_F(ReplacingFileTest, AFailedCommitKeepsTheOldFileAndRemovesTheTemporaryOne) {
  // A folder of that name cannot be replaced by a file.
  const fs::path taken = folder_.Path("taken");
  fs::create_directory(taken);
  WriteWholeFile(taken / "inside.txt", "kept");
  {
    // The temporary file is made beside the folder, not in it, so ok() holds and the failure comes
    // only from the rename in MoveTo.
    ReplacingFile file(taken);
    ASSERT_TRUE(file.ok());
    file.stream() << "new";
    std::string error;
    EXPECT_FALSE(file.Commit(&error));
    EXPECT_NE(error, "");
  }
  EXPECT_EQ(ReadWholeFile(taken / "inside.txt"), "kept");
  EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"taken"});
}

TEST(ReplacingFile, AFolderThatCannotBeWrittenGivesNoFile) {
  // Neither an unnamed nor a named temporary file can be made here, so the stream is never opened
  // and Commit stops at its first check.
  ReplacingFile file("/nonexistent-folder/out.txt");
  EXPECT_FALSE(file.ok());
  std::string error;
  EXPECT_FALSE(file.Commit(&error));
  EXPECT_EQ(error, "cannot create a file in /nonexistent-folder");
}

}  // namespace
}  // namespace tellix
