// Temporary and replacing files: what is left in the folder when a writer
// is killed or interrupted, links written through, permissions kept.
#include "formats/files/temporary_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "formats/files/private_folder.h"
#include "formats/files/removal_on_signal.h"
#include "formats/files/replacing_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// A set, because directory_iterator gives the names in no fixed order.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

mode_t Mode(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Runs `body` in a child process, which `body` ends by a signal; returns the
// signal that ended it.
template <typename Body>
int SignalOfChild(Body body) {
  // The child works on copies of the parent's objects but on the same files, so the parent can
  // inspect what it left behind.
  const pid_t child = fork();
  if (child == 0) {
    body();
    // Leaves without unwinding into the test, which would remove the parent's folder_ and run the
    // remaining tests twice. The parent then gets 0, which is no signal's number, so a body that
    // survives fails the comparison.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

class TemporaryFiles : public ::testing::Test {
 protected:
  fs::path Path(const char* name) const { return folder_.path() / name; }
  PrivateFolder folder_{"tellix_temporary_test_"};
};

TEST_F(TemporaryFiles, AnUnnamedFileLeavesNothingBehindAndMovesIntoPlace) {
  {
    TemporaryFile file(folder_.path(), ".x.");
    ASSERT_TRUE(file.ok());
    std::ofstream(file.path(), std::ios::binary) << "text";
    if (!file.unnamed()) GTEST_SKIP() << "this file system has no unnamed files";
    EXPECT_TRUE(Names(folder_.path()).empty());
  }
  EXPECT_TRUE(Names(folder_.path()).empty());

  TemporaryFile file(folder_.path(), ".x.");
  std::ofstream(file.path(), std::ios::binary) << "text";
  ASSERT_TRUE(file.MoveTo(Path("out")).ok());
  EXPECT_EQ(Names(folder_.path()), std::set<std::string>{"out"});
  EXPECT_EQ(Text(Path("out")), "text");
}

TEST_F(TemporaryFiles, AKilledWriterLeavesTheOldFileAndNothingElse) {
  std::ofstream(Path("out.nef"), std::ios::binary) << "old";
  // The probe is destroyed within the condition, so it is gone before the child starts.
  if (!TemporaryFile(folder_.path(), ".probe.").unnamed())
    GTEST_SKIP() << "this file system has no unnamed files";
  EXPECT_EQ(SignalOfChild([&] {
              ReplacingFile file(Path("out.nef"));
              file.stream() << std::string(100000, 'x');
              // Pushes the text out of the stream's buffer, so the kill strikes a file that
              // already holds data.
              file.stream().flush();
              // SIGKILL cannot be handled, so no destructor or handler cleans up; the file
              // vanishes because it has no name and its last descriptor closes.
              raise(SIGKILL);
            }),
            SIGKILL);
  EXPECT_EQ(Names(folder_.path()), std::set<std::string>{"out.nef"});
  EXPECT_EQ(Text(Path("out.nef")), "old");
}

// A writer killed between linking its unnamed file and renaming the link
// leaves the link; the next file moved into that place removes it, but not
// a live process's link nor the link of another name.
TEST_F(TemporaryFiles, TheLinkOfAWriterKilledWhileMovingGoesWithTheNextMove) {
  if (!TemporaryFile(folder_.path(), ".probe.").unnamed())
    GTEST_SKIP() << "this file system has no unnamed files";
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string hex = ".0123456789abcdef";
  const std::string left = ".out.nef." + std::to_string(ended) + hex;
  const std::set<std::string> kept = {".out.nef." + std::to_string(getpid()) + hex,
                                      ".other.nef." + std::to_string(ended) + hex,
                                      ".out.nef." + std::to_string(ended) + ".Ab12Cd"};
  std::ofstream(Path(left.c_str())) << "x";
  for (const std::string& name : kept) std::ofstream(folder_.path() / name) << "x";
  TemporaryFile file(folder_.path(), ".x.");
  std::ofstream(file.path(), std::ios::binary) << "text";
  ASSERT_TRUE(file.MoveTo(Path("out.nef")).ok());
  std::set<std::string> expected = kept;
  expected.insert("out.nef");
  EXPECT_EQ(Names(folder_.path()), expected);
  EXPECT_EQ(Text(Path("out.nef")), "text");
}

TEST_F(TemporaryFiles, ASignalRemovesANamedOneAndEndsTheProcessAsItWould) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    std::ofstream(Path(".out.nef.Ab12Cd")) << "x";
    std::ofstream(Path("kept")) << "x";
    EXPECT_EQ(SignalOfChild([&] {
                // A registered file cannot be opened as a directory, so the handler takes the
                // unlink branch. The inner object gives its slot back before the signal, which is
                // why "kept" survives.
                RemovalOnSignal removal(Path(".out.nef.Ab12Cd"));
                { RemovalOnSignal gone(Path("kept")); }
                raise(signal);
              }),
              signal);
    EXPECT_EQ(Names(folder_.path()), std::set<std::string>{"kept"});
    std::filesystem::remove(Path("kept"));
  }
}

TEST_F(TemporaryFiles, ReplacingWritesThroughALinkAndKeepsThePermissions) {
  const fs::path real = Path("real.nef"), link = Path("link.nef");
  std::ofstream(real, std::ios::binary) << "old";
  chmod(real.c_str(), 0640);
  fs::create_symlink("real.nef", link);
  {
    ReplacingFile file(link);
    file.stream() << "new";
    ASSERT_TRUE(file.Commit().ok());
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Text(real), "new");
  EXPECT_EQ(Mode(real), 0640u);

  // A link to a file not yet there makes the file, with a new file's mode.
  fs::create_symlink("made.nef", Path("ahead.nef"));
  const mode_t mask = umask(022);
  {
    ReplacingFile file(Path("ahead.nef"));
    file.stream() << "made";
    ASSERT_TRUE(file.Commit().ok());
  }
  umask(mask);
  EXPECT_TRUE(fs::is_symlink(Path("ahead.nef")));
  EXPECT_EQ(Text(Path("made.nef")), "made");
  EXPECT_EQ(Mode(Path("made.nef")), 0644u);
  EXPECT_EQ(Names(folder_.path()),
            (std::set<std::string>{"ahead.nef", "link.nef", "made.nef", "real.nef"}));
}

}  // namespace
}  // namespace tellix
