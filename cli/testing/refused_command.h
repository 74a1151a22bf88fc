// For tests: a command line a command must refuse, and the check that it
// does: its exit status, the start of its message, no summary and no output
// file.
//
//   const RefusedCommand kCases[] = {{"pca, no -o", RunPca, {nef}, 2, "tellix pca: one NEF"}};
//   for (const auto& c : kCases) ExpectRefused(c, out);
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_table.h"

namespace tellix {

struct RefusedCommand {
  const char* what;
  CommandRun command;
  std::vector<std::string> args;
  int status;
  std::string message;  // the start of the first message line
};

inline void ExpectRefused(const RefusedCommand& c, const std::filesystem::path& output) {
  SCOPED_TRACE(c.what);
  std::ostringstream out, err;
  EXPECT_EQ(c.command(c.args, out, err), c.status);
  EXPECT_EQ(err.str().substr(0, c.message.size()), c.message) << err.str();
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace tellix
