#include "formats/files/replacing_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "formats/files/protected_inputs.h"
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
  for (const mode_t mask : {022, 077, 002}) {
    SCOPED_TRACE(mask);
    umask(mask);
    fs::remove(path_);
    ReplacingFile file(path_);
    ASSERT_TRUE(file.opened().ok());
    file.stream() << "new";
    ASSERT_TRUE(file.Commit().ok());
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
        ASSERT_TRUE(file.Commit().ok());
      }
    });
  for (auto& thread : threads) thread.join();
  const mode_t now = umask(022);
  EXPECT_EQ(now, 022u);
  for (const auto& name : Names(folder_.path())) ASSERT_EQ(Mode(folder_.Path(name)), 0644u) << name;
}

TEST_F(ReplacingFileTest, AReplacedFileKeepsItsMode) {
  for (const mode_t mode : {0600, 0640, 0664, 0755}) {
    SCOPED_TRACE(mode);
    WriteWholeFile(path_, "old");
    ASSERT_EQ(chmod(path_.c_str(), mode), 0);
    ReplacingFile file(path_);
    file.stream() << "replaced";
    ASSERT_TRUE(file.Commit().ok());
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
    file.stream().setstate(std::ios::badbit);  // as a writer that gave up would
    EXPECT_EQ(file.Commit().message(), "cannot write the file: Input/output error");
  }
  EXPECT_EQ(ReadWholeFile(path_), "old");
  EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"out.txt"});
}

// A file-size limit stops the write part way; the commit gives the system's
// reason, and the old file stays.
TEST_F(ReplacingFileTest, AWriteStoppedPartWaySaysWhy) {
  WriteWholeFile(path_, "old");
  const auto saved = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  rlimit held = limit;
  held.rlim_cur = 1000;
  Status committed;
  {
    ReplacingFile file(path_);
    ASSERT_TRUE(file.opened().ok());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &held), 0);
    file.stream() << std::string(200'000, 'x');
    committed = file.Commit();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  std::signal(SIGXFSZ, saved);
  EXPECT_EQ(committed.message(), "cannot write the file: File too large");
  EXPECT_EQ(ReadWholeFile(path_), "old");
  EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"out.txt"});
}

// A link to the full device is written through to it, and fails there.
TEST_F(ReplacingFileTest, ALinkToTheFullDeviceSaysWhy) {
  ASSERT_EQ(symlink("/dev/full", path_.c_str()), 0);
  ReplacingFile file(path_);
  ASSERT_TRUE(file.opened().ok()) << file.opened().message();
  file.stream() << "text";
  EXPECT_EQ(file.Commit().message(), "cannot write the file: No space left on device");
  EXPECT_TRUE(fs::is_symlink(path_));
}

TEST_F(ReplacingFileTest, AFailedCommitKeepsTheOldFileAndRemovesTheTemporaryOne) {
  // A folder of that name cannot be replaced by a file.
  const fs::path taken = folder_.Path("taken");
  fs::create_directory(taken);
  WriteWholeFile(taken / "inside.txt", "kept");
  {
    ReplacingFile file(taken);
    ASSERT_TRUE(file.opened().ok());
    file.stream() << "new";
    EXPECT_EQ(file.Commit().message(), "cannot write the file: Is a directory");
  }
  EXPECT_EQ(ReadWholeFile(taken / "inside.txt"), "kept");
  EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"taken"});
}

// An output that is a device node or a FIFO is written in place: the node
// stays what it was and no temporary file appears beside it.
class OutputNodeTest : public ReplacingFileTest {
 protected:
  // A device node made by the test; false (the test skipped) where the
  // process may not make one.
  bool MakeNode(mode_t kind, unsigned major, unsigned minor) {
    return mknod(path_.c_str(), kind | 0600, makedev(major, minor)) == 0;
  }
  mode_t Kind() const {
    struct stat info {};
    EXPECT_EQ(lstat(path_.c_str(), &info), 0);
    return info.st_mode & S_IFMT;
  }
};

TEST_F(OutputNodeTest, ACharacterDeviceIsWrittenAsAStream) {
  if (!MakeNode(S_IFCHR, 1, 3)) GTEST_SKIP() << "no device nodes here: " << std::strerror(errno);
  ReplacingFile file(path_);  // the null device
  ASSERT_TRUE(file.opened().ok()) << file.opened().message();
  EXPECT_EQ(file.writePath(), path_);
  file.stream() << "text";
  EXPECT_TRUE(file.Commit().ok());
  EXPECT_EQ(Kind(), S_IFCHR);
  EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"out.txt"});
}

TEST_F(OutputNodeTest, AFullDeviceFailsTheCommit) {
  if (!MakeNode(S_IFCHR, 1, 7)) GTEST_SKIP() << "no device nodes here: " << std::strerror(errno);
  ReplacingFile file(path_);  // the full device
  ASSERT_TRUE(file.opened().ok());
  file.stream() << std::string(1 << 16, 'x');
  EXPECT_EQ(file.Commit().message(), "cannot write the file: No space left on device");
  EXPECT_EQ(Kind(), S_IFCHR);
}

TEST_F(OutputNodeTest, AFifosReaderGetsTheText) {
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  // The reader is there first, without waiting for a writer: the text waits
  // in the pipe, and a writer that never comes leaves the read empty.
  const int reader = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  {
    ReplacingFile file(path_);
    ASSERT_TRUE(file.opened().ok());
    file.stream() << "through the pipe";
    EXPECT_TRUE(file.Commit().ok());
  }
  char text[64] = {};
  EXPECT_EQ(read(reader, text, sizeof text), 16);
  close(reader);
  EXPECT_STREQ(text, "through the pipe");
  EXPECT_EQ(Kind(), S_IFIFO);
  EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"out.txt"});
}

TEST_F(OutputNodeTest, ABlockDeviceAndASocketAreRefused) {
  const std::string kTail = "; an output goes to a file, a FIFO or a character device";
  // Block device 0:0 has no driver: even a write through it would fail.
  if (MakeNode(S_IFBLK, 0, 0)) {
    ReplacingFile file(path_);
    EXPECT_EQ(file.opened().message(), "a block device" + kTail);
    EXPECT_EQ(file.Commit().message(), file.opened().message());
    EXPECT_EQ(Kind(), S_IFBLK);
    fs::remove(path_);
  }
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path_.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path_.c_str());
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  {
    ReplacingFile file(path_);
    EXPECT_EQ(file.opened().message(), "a socket" + kTail);
    EXPECT_FALSE(file.Commit().ok());
  }
  EXPECT_EQ(Kind(), S_IFSOCK);
  EXPECT_EQ(AcceptedOutput(path_).message(), "a socket" + kTail);
  close(listener);
}

// Every spelling of a protected input is refused, and only while it is
// protected.
TEST_F(ReplacingFileTest, AProtectedInputIsLeftAsItIsUnderEveryName) {
  WriteWholeFile(path_, "input");
  fs::create_symlink(path_, folder_.Path("link"));
  fs::create_hard_link(path_, folder_.Path("hard"));
  {
    ProtectedInputs inputs;
    inputs.Add(path_);
    const ProtectedInputs copy = inputs;
    for (const fs::path& name :
         {path_, folder_.Path("link"), folder_.Path("hard"), folder_.path() / "." / "out.txt"}) {
      SCOPED_TRACE(name);
      ReplacingFile file(name);
      EXPECT_EQ(file.opened().message(), "an input file of the command; it is left as it is");
      EXPECT_FALSE(file.Commit().ok());
    }
  }
  EXPECT_EQ(ReadWholeFile(path_), "input");
  ReplacingFile file(folder_.Path("link"));
  file.stream() << "output";
  EXPECT_TRUE(file.Commit().ok());
  EXPECT_EQ(ReadWholeFile(path_), "output");
}

TEST(ReplacingFile, AFolderThatCannotBeWrittenGivesNoFile) {
  ReplacingFile file("/nonexistent-folder/out.txt");
  EXPECT_EQ(file.opened().message(), "cannot create a file in /nonexistent-folder");
  EXPECT_EQ(file.Commit().message(), file.opened().message());
}

}  // namespace
}  // namespace tellix
