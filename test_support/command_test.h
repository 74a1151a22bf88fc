// For tests of a tellix command: the private folder of the result fixtures
// (with its NEF files and analyses), what the command printed on its last
// run, chain code files written there, and a temporary folder of its own
// for the commands' work files.
//
//   class EfaCommand : public CommandTest {
//    protected:
//     int Run(std::vector<std::string> args) { return CommandTest::Run(RunEfa, args); }
//   };
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "formats/chain_record.h"
#include "test_support/result_fixtures.h"
#include "test_support/scoped_variable.h"

namespace tellix {

class CommandTest : public test_results::ResultFiles {
 protected:
  // Runs `command` on `args` with fresh out_ and err_; its exit status.
  int Run(CommandRun command, const std::vector<std::string>& args);

  // `records` as the chain code file "in.chc" of the folder; its path.
  std::filesystem::path WriteChains(const std::vector<ChainRecord>& records);

  // Points TEMP, for the rest of the test, at a fresh folder "temp" in the
  // test's folder, so that the test sees the work folders the commands
  // leave behind; its path.
  std::filesystem::path PrivateTemp();

  const std::filesystem::path dir_ = folder_.path();
  std::ostringstream out_, err_;

 private:
  std::optional<ScopedVariable> temp_;
};

}  // namespace tellix
