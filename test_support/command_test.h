// For tests of a tellix command: a private folder to work in, what the
// command printed on its last run, and chain code files written there.
//
//   class EfaCommand : public CommandTest {
//    protected:
//     int Run(std::vector<std::string> args) { return CommandTest::Run(RunEfa, args); }
//   };
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "formats/chain_record.h"
#include "test_support/temp_folder.h"

namespace tellix {

class CommandTest : public ::testing::Test {
 protected:
  // Runs `command` on `args` with fresh out_ and err_; its exit status.
  int Run(CommandRun command, const std::vector<std::string>& args);

  // `records` as the chain code file "in.chc" of the folder; its path.
  std::filesystem::path WriteChains(const std::vector<ChainRecord>& records);

  TempFolder folder_;
  const std::filesystem::path dir_ = folder_.path();
  std::ostringstream out_, err_;
};

}  // namespace tellix
