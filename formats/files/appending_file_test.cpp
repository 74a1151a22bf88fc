/*
 * Checks AppendingFile against real files: the line end added before new text, the cut after a
 * failed write, and the refusal of a protected input. Each test compares the bytes left on disk,
 * not just the returned status.
 */
#include "formats/files/appending_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "formats/files/protected_inputs.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

TEST(AppendingFile, ALastLineWithoutItsEndGetsOneBeforeTheNewText) {
  TempFolder folder;
  const struct {
    const char* what;
    std::optional<std::string> before;
    std::string after;
  } cases[] = {
      {"no file", std::nullopt, "a 1 -1\r\n"},
      {"an empty file", "", "a 1 -1\r\n"},
      {"a file that ends its last line", "z 0 -1\r\n", "z 0 -1\r\na 1 -1\r\n"},
      {"a file cut after its last code", "z 0 -1", "z 0 -1\r\na 1 -1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = folder.Path("out.chc");
    fs::remove(path);
    if (c.before) WriteWholeFile(path, *c.before);
    AppendingFile file(path);
    ASSERT_TRUE(file.opened().ok()) << file.opened().message();
    EXPECT_TRUE(file.Append("a 1 -1\r\n").ok());
    EXPECT_EQ(ReadWholeFile(path), c.after);
  }
}

// A file held to a few more bytes than it has: the write that goes past
// them fails part way, and the part written, line end included, goes again.
TEST(AppendingFile, AFailedAppendIsTakenBack) {
  TempFolder folder;
  const fs::path path = folder.Path("out.chc");
  WriteWholeFile(path, "z 0 -1");
  AppendingFile file(path);
  ASSERT_TRUE(file.opened().ok());
  // Going past the file-size limit raises SIGXFSZ, which ends the process by default; ignored, the
  // write fails with EFBIG instead.
  const auto saved = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  rlimit held = limit;
  // The file has 6 bytes and the added line end takes 2, so 8 of the sevens fit before the limit
  // of 16 stops the write.
  held.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &held), 0);
  const Status appended = file.Append(std::string(100, '7') + " -1\r\n");
  // Restored before the expectations, so that the limit does not touch what the test program
  // itself writes.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::signal(SIGXFSZ, saved);
  EXPECT_EQ(appended.message(), "cannot write the file: File too large");
  EXPECT_EQ(ReadWholeFile(path), "z 0 -1");
}

TEST(AppendingFile, AnInputOfTheCommandIsRefused) {
  TempFolder folder;
  const fs::path path = folder.Path("in.chc");
  WriteWholeFile(path, "z 0 -1\r\n");
  // Must be registered before the AppendingFile is made, as the name is checked in its
  // constructor, and stay alive until then.
  ProtectedInputs inputs;
  inputs.Add(path);
  AppendingFile file(path);
  EXPECT_EQ(file.opened().message(), "an input file of the command; it is left as it is");
  EXPECT_EQ(file.Append("a 1 -1\r\n").message(), file.opened().message());
  EXPECT_EQ(ReadWholeFile(path), "z 0 -1\r\n");
}

}  // namespace
}  // namespace tellix
