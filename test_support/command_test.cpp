/*
 * Runs commands against captured streams and prepares their input and temporary folders inside the
 * test's own folder.
 */
#include "test_support/command_test.h"

#include "test_support/chain_files.h"

namespace tellix {

int CommandTest::Run(CommandRun command, const std::vector<std::string>& args) {
  out_.str("");
  err_.str("");
  return command(args, out_, err_);
}

std::filesystem::path CommandTest::WriteChains(const std::vector<ChainRecord>& records) {
  const std::filesystem::path path = dir_ / "in.chc";
  WriteChainFile(path, records);
  return path;
}

std::filesystem::path CommandTest::PrivateTemp() {
  const std::filesystem::path temp = Path("temp");
  std::filesystem::create_directory(temp);
  // Kept in a member, the setting outlasts this call; a second call would first end the earlier
  // one.
  temp_.emplace("TEMP", temp.string());
  return temp;
}

}  // namespace tellix
