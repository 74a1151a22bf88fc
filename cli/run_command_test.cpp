#include "cli/run_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/files/private_folder.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

int RunWith(std::vector<std::string> args, std::string& out, std::string& err) {
  std::ostringstream o, e;
  const int status = RunPipeline(args, o, e);
  out = o.str();
  err = e.str();
  return status;
}

TEST(RunCommand, RefusesWhatItCannotRun) {
  std::string out, err;
  PrivateFolder folder("tellix_run_");
  EXPECT_EQ(RunWith({(folder.path() / "missing").string(), "-o", "out"}, out, err), 2);
  EXPECT_NE(err.find("missing is not a folder of images"), std::string::npos) << err;
  EXPECT_EQ(RunWith({folder.path().string()}, out, err), 2);
  EXPECT_EQ(RunWith({folder.path().string(), "-o", "out", "--frobnicate"}, out, err), 2);
  EXPECT_NE(err.find("unknown option --frobnicate"), std::string::npos) << err;
  EXPECT_EQ(RunWith({folder.path().string(), "-o", "out", "--name", "a/b"}, out, err), 2);
}

}  // namespace
}  // namespace tellix
