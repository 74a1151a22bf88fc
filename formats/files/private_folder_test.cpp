#include "formats/files/private_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>

namespace tellix {
namespace {

namespace fs = std::filesystem;

TEST(PrivateFolder, IsNewOnlyTheUsersAndGoesWithItsFiles) {
  fs::path kept;
  {
    PrivateFolder a("tellix_folder_test_"), b("tellix_folder_test_");
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_NE(a.path(), b.path());
    struct stat info {};
    ASSERT_EQ(stat(a.path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    std::ofstream(a.path() / "~work.tmp") << "x";
    kept = a.path();
  }
  EXPECT_FALSE(fs::exists(kept));
}

TEST(PrivateFolder, TakesTheTemporaryFolderFromTemp) {
  const fs::path base = fs::temp_directory_path() / ("tellix_base_" + std::to_string(getpid()));
  fs::create_directory(base);
  const char* saved = std::getenv("TEMP");
  const std::string savedValue = saved ? saved : "";
  setenv("TEMP", base.c_str(), 1);
  {
    PrivateFolder folder("x_");
    EXPECT_EQ(folder.path().parent_path(), base);
  }
  saved ? setenv("TEMP", savedValue.c_str(), 1) : unsetenv("TEMP");
  fs::remove_all(base);
}

}  // namespace
}  // namespace tellix
