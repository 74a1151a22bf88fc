/*
 * Checks the messages by damaging a small well-formed file in one place and reading it until a
 * problem turns up. Chains builds the three records and swaps one piece of text, FirstProblem runs
 * the reader and ChainRecordProblem in turn, and the table pairs each damage with its whole
 * message. The undamaged file must give success.
 */
#include "formats/chain_problem.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/chain_messages.h"

namespace tellix {
namespace {

// Three records as the writer writes them, one a line; record `line` (from
// 1) with its text from `from` on replaced by `to` when given.
std::string Chains(int line = 0, const std::string& from = "", const std::string& to = "") {
  std::string text;
  for (int i = 1; i <= 3; ++i) {
    std::ostringstream out;
    AppendChainRecord(out, {"leaf_" + std::to_string(i),
                            {"10", "20", "0.000000E+00", "55"},
                            {0, 1, 2, 3, 4, 5, 6, 7}});
    std::string record = out.str();
    if (i == line) record.replace(record.find(from), from.size(), to);
    text += record;
  }
  return text;
}

// The first problem of the file, as the batch commands meet it.
Status FirstProblem(const std::string& text) {
  std::istringstream in(text);
  TextReader reader(in, TextReader::StreamUse::Exclusive);
  ChainRecord record;
  for (;;) {
    const ChainReadResult result = ReadChainRecord(reader, record);
    // Tested first because ChainRecordProblem also gives success at the end of the data, and the
    // loop would not stop on it.
    if (result == ChainReadResult::EndOfData) return Status();
    if (Status problem = ChainRecordProblem(result, record, reader); !problem.ok()) return problem;
  }
}

TEST(ChainRecordProblem, NamesTheLineOfTheDamage) {
  const std::string stray = ": expected a chain code 0 ... 7 or the terminator -1, not ";
  const std::string whole = Chains();
  const struct {
    const char* damage;
    std::string text;
    std::string message;
  } cases[] = {
      {"an 8 among the codes", Chains(2, " 5 ", " 8 "), "line 2" + stray + "8"},
      {"a 9 among the codes", Chains(3, " 5 ", " 9 "), "line 3" + stray + "9"},
      {"a code of two digits", Chains(1, " 0 ", " 12 "), "line 1" + stray + "12"},
      {"a word among the codes", Chains(2, " 5 ", " x "), "line 2" + stray + "x"},
      {"a negative code", Chains(2, " 7 ", " -5 "), "line 2" + stray + "-5"},
      {"a record over lines", Chains(2, " 3 ", "\r\n3\n\n 9 "), "line 5" + stray + "9"},
      {"cut among the information", whole.substr(0, whole.find("leaf_3") + 12),
       "line 3: expected SX, SY, Area/Pixels and Area after the name, not the end of the file"},
      {"cut in the chain", whole.substr(0, whole.size() - 6),
       "line 3: expected the terminator -1 of the chain, not the end of the file"},
      {"cut after a line end", whole.substr(0, whole.size() - 5) + "\r\n",
       "line 4: expected the terminator -1 of the chain, not the end of the file"},
      {"an empty chain", Chains(2, "0 1 2 3 4 5 6 7 ", ""), EmptyChainText("leaf_2")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    EXPECT_EQ(FirstProblem(c.text).message(), c.message);
  }
  EXPECT_TRUE(FirstProblem(whole).ok());
}

}  // namespace
}  // namespace tellix
