#include "formats/textio/text_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>

#include "formats/textio/number_format.h"
#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

TEST(TextReader, TokensIgnoreLineStructure) {
  std::istringstream stream("  one\ttwo\r\n\r\nthree\vfour\ffive");
  TextReader reader(stream);
  std::string token;
  std::vector<std::string> tokens;
  while (reader.ReadToken(token)) tokens.push_back(token);
  EXPECT_EQ(tokens, (std::vector<std::string>{"one", "two", "three", "four", "five"}));
  EXPECT_FALSE(reader.ReadToken(token));
  EXPECT_EQ(token, "");
}

TEST(TextReader, LongTokenKeepsItsFirst255CharactersAndStaysAligned) {
  std::istringstream stream(std::string(300, 'x') + " next");
  TextReader reader(stream);
  std::string token;
  // The first read returns 255 of the 300 characters and drops the other 45; if they stayed in the
  // stream, the second read would return them instead of "next".
  ASSERT_TRUE(reader.ReadToken(token));
  EXPECT_EQ(token, std::string(kMaxTokenLength, 'x'));
  ASSERT_TRUE(reader.ReadToken(token));
  EXPECT_EQ(token, "next");
}

TEST(TextReader, LinesEndInCrLfOrLf) {
  std::istringstream stream("first\r\nsecond\n\nlast");
  TextReader reader(stream);
  std::string line;
  std::vector<std::string> lines;
  while (reader.ReadLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "", "last"}));
}

TEST(TextReader, OffsetsLeadBackToAToken) {
  std::istringstream stream("ab\r\ncd ef", std::ios::binary | std::ios::in);
  TextReader reader(stream);
  std::string token;
  reader.ReadToken(token);
  const auto mark = reader.Offset();
  reader.ReadToken(token);
  reader.ReadToken(token);
  // The text has 9 bytes, with CR and LF counted as two, so the reader now stands at its end.
  EXPECT_EQ(reader.Offset(), 9);
  ASSERT_TRUE(reader.Seek(mark));
  reader.ReadToken(token);
  EXPECT_EQ(token, "cd");
}

// scanf "%lf" reads numbers straight from the text: two numbers printed
// without a blank between them still read as two.
// The line is 1 + the line ends before the offset, however the text was
// taken (tokens, numbers, lines), across blocks and after a seek back.
TEST(TextReader, LineCountsTheLineEndsBeforeTheOffset) {
  std::mt19937 random(7);
  std::string text;
  while (text.size() < 40000) {
    text += std::to_string(random() % 1000) + (random() % 3 ? " " : random() % 2 ? "\r\n" : "\n\n");
    if (random() % 50 == 0) text += std::string(random() % 3000, 'x') + "\n";
  }
  auto expected = [&](std::int64_t offset) {
    return 1 + std::count(text.begin(), text.begin() + offset, '\n');
  };
  for (const auto use : {TextReader::StreamUse::Shared, TextReader::StreamUse::Exclusive}) {
    SCOPED_TRACE(use == TextReader::StreamUse::Shared ? "shared" : "exclusive");
    std::istringstream stream(text, std::ios::binary | std::ios::in);
    TextReader reader(stream, use);
    std::string token;
    std::int64_t mark = 0;
    for (int step = 0; reader.Peek() != -1; ++step) {
      if (step % 3 == 0) reader.ReadToken(token);
      if (step % 3 == 1) reader.ScanDouble();
      if (step % 3 == 2) reader.ReadLine(token);
      if (step == 500) mark = reader.Offset();
      if (step % 7 == 0) {
        ASSERT_EQ(reader.Line(), expected(reader.Offset())) << step;
      }
    }
    EXPECT_EQ(reader.Line(), expected(reader.Offset()));
    ASSERT_TRUE(reader.Seek(mark));
    reader.ReadLine(token);
    reader.ReadToken(token);
    EXPECT_EQ(reader.Line(), expected(reader.Offset()));
  }
}

TEST(TextReader, LinesCountFromWhereTheReaderStarted) {
  std::istringstream stream("skipped\nline one\nline two", std::ios::binary | std::ios::in);
  std::string line;
  std::getline(stream, line);
  TextReader reader(stream, TextReader::StreamUse::Exclusive);
  reader.ReadLine(line);
  reader.ReadToken(line);
  EXPECT_EQ(reader.Line(), 2);
  ASSERT_TRUE(reader.Seek(8));
  EXPECT_EQ(reader.Line(), 1);
}

// scanf "%lf" reads numbers straight from the text: two numbers printed
// without a blank between them still read as two.
TEST(TextReader, ScanDoubleReadsLikeScanf) {
  std::istringstream stream(" 1.5e+00-2.0e-100\n+.5 7. INF 1e x");
  TextReader reader(stream);
  EXPECT_EQ(reader.ScanDouble(), 1.5);
  EXPECT_EQ(reader.ScanDouble(), -2.0e-100);
  EXPECT_EQ(reader.ScanDouble(), 0.5);
  EXPECT_EQ(reader.ScanDouble(), 7.0);
  EXPECT_EQ(reader.ScanDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(reader.ScanDouble(), std::nullopt);  // "1e" is not a whole number
  EXPECT_EQ(reader.ScanDouble(), std::nullopt);  // "x"
}

// A shared reader takes only what it reads; an exclusive one reads ahead in
// blocks and sets the stream back to where it stood when it ends.
TEST(TextReader, LeavesTheStreamWhereItStands) {
  std::istringstream shared("12 ab\ncd");
  TextReader sharing(shared);
  EXPECT_EQ(sharing.ReadAtolToken(), 12);
  // The blank after 12 is still in the stream: the reader did not take the character that ended
  // the token.
  EXPECT_EQ(shared.get(), ' ');
  std::string token;
  EXPECT_TRUE(sharing.ReadToken(token));
  EXPECT_EQ(token, "ab");

  std::istringstream exclusive("12 ab\ncd");
  {
    TextReader owning(exclusive, TextReader::StreamUse::Exclusive);
    EXPECT_EQ(owning.ReadAtolToken(), 12);
  }
  std::string rest;
  std::getline(exclusive, rest);
  EXPECT_EQ(rest, " ab");
}

// The numbers the readers meet and the ones at the edges of the double
// range read exactly as strtod reads their text, from either kind of reader.
TEST(TextReader, ScanDoubleGivesStrtodsValue) {
  // 2e-324 is less than half the smallest double, about 4.94e-324, and rounds to 0; 1.8e308 and
  // the 400 nines exceed the largest double and give infinity.
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "+0.0",
                                    "1e-320",
                                    "4.9e-324",
                                    "2e-324",
                                    "1.7976931348623157e308",
                                    "1.8e308",
                                    "1e999",
                                    "-1e-999",
                                    ".5",
                                    "5.",
                                    "0.1",
                                    std::string(400, '9'),
                                    "0." + std::string(350, '0') + "1",
                                    "123456789012345678901234"};
  // Numbers far longer than the digits a double's rounding needs: a digit
  // not 0 past them still decides a case that lies halfway between doubles.
  const std::string halfway = "9007199254740993";  // 2^53 + 1
  // With zeros only, the value is a tie between 9007199254740992 and 9007199254740994 and goes to
  // the one with the even significand, the lower; the 1 at the end of the second tail pushes it to
  // the upper.
  for (const std::string& tail : {std::string(900, '0'), std::string(900, '0') + "1"}) {
    texts.push_back(halfway + "." + tail);
    texts.push_back(halfway + tail + "e-" + std::to_string(tail.size()));
    // e+916 moves the point past the 900 zeros and the 16 digits of halfway, so this is the
    // negative of the same value.
    texts.push_back("-0." + std::string(900, '0') + halfway + tail + "e+916");
  }
  texts.push_back("1" + std::string(100000, '0') + "e-100000");
  texts.push_back("0." + std::string(1000, '0') + "123");
  // An exponent of 50 digits fits no built-in integer type, yet it must give infinity here and 0
  // in the next line.
  texts.push_back("1e" + std::string(50, '9'));
  texts.push_back("1e-" + std::string(50, '9'));
  texts.push_back(std::string(400, '0') + "12.5e-1");
  std::mt19937_64 random(3);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                    std::uniform_int_distribution<int>(-1074, 1023)(random));
    texts.push_back(FormatExponent(value, {15, 7, false, 2}));
    texts.push_back(FormatShortest(value));
  }
  std::string all;
  for (const auto& text : texts) all += text + " ";
  for (const auto use : {TextReader::StreamUse::Shared, TextReader::StreamUse::Exclusive}) {
    std::istringstream stream(all);
    TextReader reader(stream, use);
    for (const auto& text : texts) {
      SCOPED_TRACE(text);
      const std::optional<double> value = reader.ScanDouble();
      ASSERT_TRUE(value);
      const double expected = std::strtod(text.c_str(), nullptr);
      // Comparing the bytes tells -0 from 0, which == treats as equal; "-0" and "-1e-999" need
      // that.
      EXPECT_EQ(std::memcmp(&*value, &expected, sizeof expected), 0) << *value;
    }
  }
}

// A code token reads as the atol value of the token ReadToken reads.
TEST(TextReader, ReadAtolTokenGivesTheTokensAtolValue) {
  const std::string text =
      "7 -1 +12abc abc - 1.9 99999999999 -99999999999 007 " + std::string(300, '5') + " +x\n";
  std::istringstream tokens(text), codes(text);
  TextReader tokenReader(tokens), codeReader(codes, TextReader::StreamUse::Exclusive);
  std::string token;
  while (tokenReader.ReadToken(token)) {
    SCOPED_TRACE(token);
    // "abc" and the lone sign are tokens with the value 0, which differs from the nullopt that
    // marks the end of the text.
    EXPECT_EQ(codeReader.ReadAtolToken(), ParseAtol(token));
    // Equal offsets after the 300 fives show that the code reader also passes over the whole
    // token, beyond the 255 characters that ReadToken keeps.
    EXPECT_EQ(codeReader.Offset(), tokenReader.Offset());
  }
  EXPECT_EQ(codeReader.ReadAtolToken(), std::nullopt);

  std::istringstream last("\t-12");  // the last token, with nothing after it
  TextReader lastReader(last);
  EXPECT_EQ(lastReader.ReadAtolToken(), -12);
  EXPECT_EQ(lastReader.ReadAtolToken(), std::nullopt);
}

// Digit tokens taken in runs read as the same values, to the same offsets,
// as ReadAtolToken reads them one by one, across the reader's blocks, with
// other tokens and white space among them, and up to the limit.
TEST(TextReader, DigitTokensReadAsAtolTokens) {
  std::mt19937 random(7);
  const char* const pieces[] = {" 3", " 0", " 7", "\t5", "  2", " 12", " -1", " 4x", "\r\n6", " 8", " 9"};
  std::string text;
  while (text.size() < 100000) text += pieces[random() % std::size(pieces)];
  text += " 9";
  for (const auto use : {TextReader::StreamUse::Shared, TextReader::StreamUse::Exclusive}) {
    std::istringstream one(text), runs(text);
    TextReader oneReader(one, use), runReader(runs, use);
    std::vector<std::int16_t> expected, read;
    std::vector<std::int64_t> offsets;  // after each token
    while (const std::optional<std::int32_t> value = oneReader.ReadAtolToken()) {
      expected.push_back(static_cast<std::int16_t>(*value));
      offsets.push_back(oneReader.Offset());
    }
    for (;;) {
      runReader.ReadDigitTokens(read, read.size() + 1 + random() % 50);
      if (!read.empty()) {
        ASSERT_EQ(runReader.Offset(), offsets[read.size() - 1]);
      }
      if (random() % 2 == 0) continue;  // at the limit, or before another token
      const std::optional<std::int32_t> value = runReader.ReadAtolToken();
      if (!value) break;
      read.push_back(static_cast<std::int16_t>(*value));
    }
    EXPECT_EQ(read, expected);
  }
}

TEST(ParseAtol, TakesLeadingSignAndDigits) {
  // Values outside 32 bits stop at the nearer limit. The lower limit is written as a subtraction
  // because 2147483648 does not fit a 32-bit int.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"7", 7},
      {"-1", -1},
      {"+12abc", 12},
      {"  42", 42},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"1.9", 1},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
      {"007", 7},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseAtol(text), expected);
  }
}

TEST(ParseStrtod, TakesTheLongestNumberPrefix) {
  // For "1e" the number is 1 and one character is consumed, whereas ScanDouble refuses the same
  // text.
  const struct {
    const char* text;
    double value;
    std::size_t consumed;
  } cases[] = {
      {"1.25E-02", 0.0125, 8}, {"-3", -3, 2}, {"2.5xyz", 2.5, 3},
      {"abc", 0, 0},           {"1e", 1, 1},  {"+.5", 0.5, 3},
      {"1e999", HUGE_VAL, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // No case expects 99, so the check on "abc" proves that ParseStrtod sets the count to 0 even
    // when it finds no number.
    std::size_t consumed = 99;
    EXPECT_EQ(ParseStrtod(c.text, &consumed), c.value);
    EXPECT_EQ(consumed, c.consumed);
  }
}


// A line of the length kept, ended by LF or CR LF or by the end of the data,
// is whole; one character more is cut, and the reader names its line.
TEST(TextReader, SaysWhichLineItCut) {
  const std::string kept(kMaxLineLength, 'x');
  const auto cut = [](int line) {
    return "line " + std::to_string(line) + ": expected a line of at most 65535 characters";
  };
  for (const auto use : {TextReader::StreamUse::Shared, TextReader::StreamUse::Exclusive}) {
    for (const std::string end : {"\n", "\r\n"}) {
      std::istringstream stream("a" + end + kept + end + kept + "y" + end + kept + "y",
                                std::ios::binary | std::ios::in);
      TextReader reader(stream, use);
      std::string line;
      std::vector<std::string> messages;
      while (reader.ReadLine(line)) messages.push_back(reader.LineKept().message());
      EXPECT_EQ(messages, (std::vector<std::string>{"", "", cut(3), cut(4)})) << end.size();
    }
  }
}

}  // namespace
}  // namespace tellix
