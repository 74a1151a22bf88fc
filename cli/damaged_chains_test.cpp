// Chain code files the writer wrote and something altered afterwards: every
// batch command that reads them names the file, the record and its line,
// and exits 1, rather than reading a stray token as a step.
#include <gtest/gtest.h>

#include "cli/efa_command.h"
#include "cli/harmonics_command.h"
#include "cli/measures_command.h"
#include "cli/merge_command.h"
#include "test_support/chain_files.h"
#include "test_support/command_test.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

class DamagedChains : public CommandTest {};

TEST_F(DamagedChains, EveryBatchCommandNamesTheLine) {
  const std::filesystem::path in =
      WriteChains({TestObject("a_1", ChainRuns({{0, 9}, {2, 9}, {4, 9}, {6, 9}})),
                   TestObject("b_1", ChainRuns({{0, 6}, {2, 4}, {4, 6}, {6, 4}})),
                   TestObject("c_1", ChainRuns({{0, 5}, {2, 7}, {4, 5}, {6, 7}}))});
  const std::string whole = ReadWholeFile(in);
  // The text with the last code of the second record replaced by `code`.
  const auto strayInB = [&](const std::string& code) {
    std::string text = whole;
    const std::size_t end = text.find(" 6 -1", text.find("b_1"));
    return text.replace(end, 2, " " + code);
  };
  const std::string stray = "line 2: expected a chain code 0 ... 7 or the terminator -1, not ";
  const struct {
    const char* damage;
    std::string text;
    std::string message;
  } cases[] = {
      {"a word", strayInB("x"), "record 2 (b_1): " + stray + "x"},
      {"digits and more", strayInB("3x"), "record 2 (b_1): " + stray + "3x"},
      {"no direction", strayInB("9"), "record 2 (b_1): " + stray + "9"},
      {"a direction in 16 bits", strayInB("65536"), "record 2 (b_1): " + stray + "65536"},
      {"a record cut short", whole.substr(0, whole.size() - 5),
       "record 3 (c_1): line 3: expected the terminator -1 of the chain, not the end of the "
       "file"},
  };
  const std::string out = (dir_ / "out").string();
  const struct {
    const char* name;
    CommandRun command;
    std::vector<std::string> args;
  } commands[] = {
      {"efa", RunEfa, {in.string(), "-o", out + ".nef", "--jobs", "1"}},
      {"efa in blocks", RunEfa, {in.string(), "-o", out + ".nef", "--jobs", "2"}},
      {"harmonics", RunHarmonics, {in.string()}},
      {"measures", RunMeasures, {in.string(), "-o", out + ".csv"}},
      {"merge", RunMerge, {in.string(), "-o", out + ".chc"}},
  };
  for (const auto& c : cases) {
    WriteWholeFile(in, c.text);
    for (const auto& command : commands) {
      SCOPED_TRACE(std::string(c.damage) + ", " + command.name);
      EXPECT_EQ(Run(command.command, command.args), 1);
      EXPECT_NE(err_.str().find(in.string() + ": " + c.message), std::string::npos) << err_.str();
    }
  }
}

}  // namespace
}  // namespace tellix
