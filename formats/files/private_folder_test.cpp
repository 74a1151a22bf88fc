/*
 * Checks a PrivateFolder's life on the real file system and how the environment chooses its
 * parent. The first test looks at uniqueness, mode and removal. The second changes process-wide
 * variables, so it saves them first, runs its cases and puts them back at the end.
 */
#include "formats/files/private_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tellix {
namespace {

namespace fs = std::filesystem;

TEST(PrivateFolder, IsNewOnlyTheUsersAndGoesWithItsFiles) {
  // Outlives the inner block, so the path can still be checked after both destructors have run.
  fs::path kept;
  {
    PrivateFolder a("tellix_folder_test_"), b("tellix_folder_test_");
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_NE(a.path(), b.path());
    struct stat info {};
    ASSERT_EQ(stat(a.path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // A file inside means that the removal has to be recursive. The unnamed stream closes at the
    // end of this statement.
    std::ofstream(a.path() / "~work.tmp") << "x";
    kept = a.path();
  }
  EXPECT_FALSE(fs::exists(kept));
}

// The first of TEMP, TMP and TMPDIR that is set and not empty, else the
// system's temporary folder.
TEST(PrivateFolder, TakesTheTemporaryFolderFromTempThenTmpThenTmpdir) {
  const char* kNames[] = {"TEMP", "TMP", "TMPDIR"};
  // Copies rather than pointers, since setenv may invalidate what getenv returned; nullopt keeps
  // "unset" apart from "set but empty".
  std::vector<std::optional<std::string>> saved;
  for (const char* name : kNames) {
    const char* value = std::getenv(name);
    saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
  }
  // Taken before the variables change, with the process id to keep parallel runs apart.
  const fs::path base = fs::temp_directory_path() / ("tellix_base_" + std::to_string(getpid()));
  for (const char* name : {"temp", "tmp", "tmpdir"}) fs::create_directories(base / name);
  // These strings own the characters that kCases points to, so they must live as long as the loop.
  const std::string temp = (base / "temp").string(), tmp = (base / "tmp").string(),
                    tmpdir = (base / "tmpdir").string();

  // nullptr: unset; "": set but empty.
  const struct {
    const char* temp;
    const char* tmp;
    const char* tmpdir;
    std::string expected;
  } kCases[] = {
      {temp.c_str(), tmp.c_str(), tmpdir.c_str(), temp},
      {nullptr, tmp.c_str(), tmpdir.c_str(), tmp},
      {"", tmp.c_str(), tmpdir.c_str(), tmp},
      {nullptr, nullptr, tmpdir.c_str(), tmpdir},
      {nullptr, "", tmpdir.c_str(), tmpdir},
      {temp.c_str(), nullptr, tmpdir.c_str(), temp},
      {nullptr, nullptr, nullptr, ""},  // the system's, with none of them set
  };
  for (const auto& c : kCases) {
    const char* values[] = {c.temp, c.tmp, c.tmpdir};
    for (int i = 0; i < 3; ++i) values[i] ? setenv(kNames[i], values[i], 1) : unsetenv(kNames[i]);
    SCOPED_TRACE(testing::Message() << "TEMP=" << (c.temp ? c.temp : "(unset)")
                                    << " TMP=" << (c.tmp ? c.tmp : "(unset)")
                                    << " TMPDIR=" << (c.tmpdir ? c.tmpdir : "(unset)"));
    // Goes at the end of each pass, so the folder is removed before the next case and before the
    // base.
    PrivateFolder folder("x_");
    ASSERT_TRUE(folder.ok());
    // The system's folder is asked for here, under the case's own variables, because
    // temp_directory_path() may read the environment too.
    EXPECT_EQ(folder.path().parent_path(),
              c.expected.empty() ? fs::temp_directory_path() : fs::path(c.expected));
  }
  // A variable that was unset is unset again, not left empty.
  for (int i = 0; i < 3; ++i)
    saved[i] ? setenv(kNames[i], saved[i]->c_str(), 1) : unsetenv(kNames[i]);
  fs::remove_all(base);
}

}  // namespace
}  // namespace tellix
