/*
 * Exercises the record reader and writer on text held in memory. The round trip, limit and cut
 * tests take their input from RecordText, which runs the writer, while the layout, damage and
 * stray code tests spell theirs out. Several tests read on with the same reader and record, which
 * shows that one call leaves both fit for the next.
 */
#include "formats/chain_record.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tellix {
namespace {

// Counts 0 to 7 over and over, so that a lost or shifted code shows in a comparison.
std::vector<std::int16_t> Codes(int count) {
  std::vector<std::int16_t> codes;
  for (int i = 0; i < count; ++i) codes.push_back(static_cast<std::int16_t>(i % 8));
  return codes;
}

// With a name of six characters the text before the codes takes 28, each code 2 and the ending 5,
// so leaf_1 with 5 codes is 43 long.
std::string RecordText(const std::string& name, int codeCount) {
  std::ostringstream out;
  AppendChainRecord(out, {name, {"10", "20", "0.000000E+00", "55"}, Codes(codeCount)});
  return out.str();
}

TEST(AppendChainRecord, WritesTheWritersForm) {
  std::ostringstream out;
  AppendChainRecord(out, {"leaf_A_1", {"12", "34", "1.250000E-02", "200"}, {0, 2, 4, 6}});
  EXPECT_EQ(out.str(), "leaf_A_1 12 34 1.250000E-02 200 0 2 4 6 -1\r\n");
}

// The space and the tab each become one underscore. An empty name becomes one too, because without
// it the first information token would be read as the name.
TEST(AppendChainRecord, NeverWritesANameThatSplitsIntoTokens) {
  std::ostringstream out;
  AppendChainRecord(out, {"my leaf\t1", {"1", "2", "3", "4"}, {0}});
  AppendChainRecord(out, {"", {"1", "2", "3", "4"}, {0}});
  EXPECT_EQ(out.str(), "my_leaf_1 1 2 3 4 0 -1\r\n_ 1 2 3 4 0 -1\r\n");
}

TEST(ReadChainRecord, ReadsBackWhatWasWritten) {
  // 9999 codes fill the default limit exactly; the terminator after them is not counted.
  std::istringstream in(RecordText("leaf_A_1", 9999) + RecordText("leaf_A_2", 1));
  TextReader reader(in);
  ChainRecord record;
  ASSERT_EQ(ReadChainRecord(reader, record), ChainReadResult::RecordRead);
  EXPECT_EQ(record.name, "leaf_A_1");
  EXPECT_EQ(record.info, (std::array<std::string, 4>{"10", "20", "0.000000E+00", "55"}));
  EXPECT_EQ(record.codes, Codes(9999));
  ASSERT_EQ(ReadChainRecord(reader, record), ChainReadResult::RecordRead);
  EXPECT_EQ(record.name, "leaf_A_2");
  EXPECT_EQ(ReadChainRecord(reader, record), ChainReadResult::EndOfData);
}

// The second layout has no line end at all and the third breaks lines inside the information and
// the codes; the same codes must come out.
TEST(ReadChainRecord, IgnoresLineStructure) {
  const char* layouts[] = {
      "a 1 2 3 4 0 2 4 6 -1\r\nb 1 2 3 4 1 5 -1\r\n",
      "a 1 2 3 4 0 2 4 6 -1 b 1 2 3 4 1 5 -1",
      "\n\n  a\n1 2\t3 4\n0 2\r\n4 6\n-1\n\nb 1 2 3 4 1\n5 -1",
  };
  for (const char* text : layouts) {
    SCOPED_TRACE(text);
    std::istringstream in(text);
    TextReader reader(in);
    ChainRecord record;
    ASSERT_EQ(ReadChainRecord(reader, record), ChainReadResult::RecordRead);
    EXPECT_EQ(record.codes, (std::vector<std::int16_t>{0, 2, 4, 6}));
    ASSERT_EQ(ReadChainRecord(reader, record), ChainReadResult::RecordRead);
    EXPECT_EQ(record.name, "b");
    EXPECT_EQ(record.codes, (std::vector<std::int16_t>{1, 5}));
    EXPECT_EQ(ReadChainRecord(reader, record), ChainReadResult::EndOfData);
  }
}

TEST(ReadChainRecord, ReportsEachKindOfDamage) {
  // White space alone counts as the end of the data, while a name without its four tokens is
  // damage.
  const std::pair<const char*, ChainReadResult> cases[] = {
      {"", ChainReadResult::EndOfData},
      {" \r\n\t ", ChainReadResult::EndOfData},
      {"a 1 2", ChainReadResult::MissingInfo},
      {"a 1 2 3 4", ChainReadResult::MissingTerminator},
      {"a 1 2 3 4 0 2 4", ChainReadResult::MissingTerminator},
      {"a 1 2 3 4 -1", ChainReadResult::EmptyChain},
      {"a x y z w 0 -1",
       ChainReadResult::RecordRead},  // information tokens are not read as numbers
      {"a 1 2 3 4 0 65535", ChainReadResult::RecordRead},  // 65535 is -1 in a 16-bit cell
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::istringstream in(text);
    TextReader reader(in);
    ChainRecord record;
    EXPECT_EQ(ReadChainRecord(reader, record), expected);
  }
}

// The windows take every code token as atol does; the batch commands refuse
// the first that is no direction, which the record marks.
TEST(ReadChainRecord, KeepsCodesAsAtolReadsThemAndMarksTheFirstStray) {
  // atol takes +2 and 02 as 2, x as 0 and 3x as 3, and 70000 wraps to 4464. The mark stays on x
  // although 3x and 70000 are strays too, and reading the second record must clear it.
  std::istringstream in("a 1 2 3 4 +2 02\n0 x 3x 70000 -1\r\nb 1 2 3 4 0 4 -1\r\n");
  TextReader reader(in);
  ChainRecord record;
  ASSERT_EQ(ReadChainRecord(reader, record), ChainReadResult::RecordRead);
  EXPECT_EQ(record.codes, (std::vector<std::int16_t>{2, 2, 0, 0, 3, 4464}));
  EXPECT_EQ(record.strayCodeLine, 2);
  EXPECT_EQ(record.strayToken, "x");
  ASSERT_EQ(ReadChainRecord(reader, record), ChainReadResult::RecordRead);
  EXPECT_EQ(record.strayCodeLine, 0);
}

TEST(ReadChainRecord, AfterARefusedRecordTheNextOneReads) {
  std::istringstream in(RecordText("long", 10000) + "empty 1 2 3 4 -1\r\n" + RecordText("next", 3));
  TextReader reader(in);
  ChainRecord record;
  ASSERT_EQ(ReadChainRecord(reader, record), ChainReadResult::TooLong);
  EXPECT_EQ(record.codes.size(), 10000u);  // the buffer holds the code it refuses
  // The refused code is number 10000, at index 9999, so its value is 9999 % 8 = 7.
  EXPECT_EQ(record.codes.back(), Codes(10000).back());
  EXPECT_EQ(ReadChainRecord(reader, record), ChainReadResult::EmptyChain);
  EXPECT_EQ(record.name, "empty");
  ASSERT_EQ(ReadChainRecord(reader, record), ChainReadResult::RecordRead);
  EXPECT_EQ(record.name, "next");
}

TEST(ReadChainRecord, HonoursARaisedCodeLimit) {
  std::istringstream in(RecordText("long", 10000));
  TextReader reader(in);
  ChainRecord record;
  ASSERT_EQ(ReadChainRecord(reader, record, 20000), ChainReadResult::RecordRead);
  EXPECT_EQ(record.codes.size(), 10000u);
}

// A file cut anywhere reads as the whole records before the cut, then a
// report of the cut: never a record made of what was left.
TEST(ReadChainRecord, FileCutAnywhere) {
  const std::string first = RecordText("leaf_1", 5), second = RecordText("leaf_2", 12);
  const std::string file = first + second;
  for (std::size_t cut = 0; cut <= file.size(); ++cut) {
    SCOPED_TRACE(cut);
    std::istringstream in(file.substr(0, cut));
    TextReader reader(in);
    ChainRecord record;
    // A record is whole once its -1 is there, with or without CR LF: leaf_1 from cut 41 of 43. At
    // cut 40 the last token is a lone minus sign, which reads as 0, so the terminator is missing.
    const std::size_t whole = cut >= file.size() - 2 ? 2 : cut >= first.size() - 2 ? 1 : 0;
    for (std::size_t i = 0; i < whole; ++i) {
      ASSERT_EQ(ReadChainRecord(reader, record), ChainReadResult::RecordRead);
      EXPECT_EQ(record.name, i == 0 ? "leaf_1" : "leaf_2");
      EXPECT_EQ(record.codes, Codes(i == 0 ? 5 : 12));
    }
    const ChainReadResult rest = ReadChainRecord(reader, record);
    // Nothing but line-end characters is left to read at these cuts, so the end is no damage.
    const bool atBoundary =
        cut == 0 || cut >= file.size() - 2 || (cut >= first.size() - 2 && cut <= first.size());
    if (atBoundary) {
      EXPECT_EQ(rest, ChainReadResult::EndOfData);
    } else {
      EXPECT_TRUE(rest == ChainReadResult::MissingInfo ||
                  rest == ChainReadResult::MissingTerminator);
    }
  }
}

}  // namespace
}  // namespace tellix
