/*
 * Checks the .nef format from both sides: the exact text the writers put out, and what the readers
 * make of whole, damaged and cut input. The record tests start from the text SampleFile builds,
 * and the expected messages depend on its line numbers. A test that reads records reads the header
 * first, because ReadNefRecord would take "#CONST" for a record's name. It then passes one
 * NefRecord to each call, whose running number ends up in the messages.
 */
#include "formats/nef_record.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

// Two harmonics chosen for their printed forms: tiny values, one that is rounded, and two with
// three-digit exponents. 1e100 prints as "1.0000000e+100", 14 characters; -1e-100 needs 15 with
// its minus sign.
HarmonicTable SampleTable() {
  HarmonicTable table(2);
  // Row 0 is not zero, so a writer that started there instead of at row 1 would show in the
  // expected text.
  table[0] = {9, 0, 9, 0};  // never written
  table[1] = {1, 2.5e-17, -3.1e-16, 0.4142135623730951};
  table[2] = {-0.0123456789, 0.5, -1e-100, 1e100};
  return table;
}

// Eight lines: 1 and 2 are the header, 3 to 5 the first record, 6 to 8 the second. A change in
// this layout shifts the line numbers and the byte offset the damage tests use.
std::string SampleFile() {
  std::ostringstream out;
  WriteNefHeader(out, true, 2);
  WriteNefRecord(out, "leaf_A_1", SampleTable());
  WriteNefRecord(out, "leaf_A_2", SampleTable());
  return out.str();
}

TEST(WriteNef, WritesHeaderAndRecordLines) {
  std::ostringstream out;
  WriteNefHeader(out, true, 20);
  WriteNefHeader(out, false, 1);
  EXPECT_EQ(out.str(), "#CONST 1 1 1 0\r\n#HARMO 20\r\n#CONST 0 0 0 0\r\n#HARMO 1\r\n");

  std::ostringstream record;
  EXPECT_FALSE(WriteNefRecord(record, "leaf_A_1", SampleTable()));
  // Eight digits are kept, so -0.0123456789 is rounded to -1.2345679e-02. 1e100 fills 14 of 15
  // columns, so its padding already parts it from the value before it.
  EXPECT_EQ(record.str(),
            "leaf_A_1\r\n"
            "  1.0000000e+00  2.5000000e-17 -3.1000000e-16  4.1421356e-01\r\n"
            // -1e-100 fills all 15 columns and gets a blank before it
            " -1.2345679e-02  5.0000000e-01 -1.0000000e-100 1.0000000e+100\r\n");
}

TEST(WriteNef, NeverWritesANameLineThatLooksLikeAHeader) {
  std::ostringstream out;
  EXPECT_TRUE(WriteNefRecord(out, "#odd", HarmonicTable(1)));
  EXPECT_EQ(out.str().substr(0, 6), "_odd\r\n");
}

TEST(ReadNef, HeaderByLines) {
  std::istringstream in(SampleFile());
  TextReader reader(in);
  const Result<NefHeader> read = ReadNefHeader(reader);
  ASSERT_TRUE(read.ok());
  const NefHeader& header = *read;
  EXPECT_EQ(header.headerLines, 2);
  EXPECT_EQ(header.constantFlags, (std::array<int, 4>{1, 1, 1, 0}));
  EXPECT_EQ(header.harmonics, 2);
  std::string line;
  // The reader had to look at this line to see that the header was over; reading it whole here
  // shows that nothing of it was used up.
  reader.ReadLine(line);
  EXPECT_EQ(line, "leaf_A_1");
}

// Other "#" lines are comments; a "#CONST" or "#HARMO" line must hold its
// values whole, or the header is refused by its line.
TEST(ReadNef, HeaderByLinesRefusesAMalformedValue) {
  const std::string kConst = "expected four whole numbers after \"#CONST\"";
  const std::string kHarmo = "expected a whole number of harmonics (0 or more) after \"#HARMO\"";
  // In the first case "#note" counts as a header line though it sets nothing, and "-0" reads as 0.
  // "#CONSTANT" is refused because its first six characters make it a "#CONST" line whose rest is
  // not four numbers. The last case puts kMaxLineLength digits after "#HARMO ", seven characters
  // more than a line may have.
  const struct {
    std::string text;
    std::string message;  // empty when the header is whole
  } cases[] = {
      {"#note x\r\n#CONST -0 +1 1 0\r\n#HARMO 0\r\nname", ""},
      {"#CONST 1 1 1\r\n#HARMO 2\r\nname", "line 1: " + kConst},
      {"#CONST 1 1 1 0 1\r\nname", "line 1: " + kConst},
      {"#CONSTANT 1 1 1 0\r\nname", "line 1: " + kConst},
      {"#CONST 1 1 1 0\r\n#HARMO\r\nname", "line 2: " + kHarmo},
      {"#HARMO 2x\nname", "line 1: " + kHarmo},
      {"#HARMO -1\nname", "line 1: " + kHarmo},
      {"#HARMO +-3\nname", "line 1: " + kHarmo},
      {"#HARMO 99999999999\nname", "line 1: " + kHarmo},
      {"#HARMO 2 3\nname", "line 1: " + kHarmo},
      {"#x\n#HARMO " + std::string(kMaxLineLength, '2') + "\nname",
       "line 2: expected a line of at most 65535 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    std::istringstream in(c.text, std::ios::in | std::ios::binary);
    TextReader reader(in);
    const Result<NefHeader> header = ReadNefHeader(reader);
    // A whole header has an ok status with an empty message, so one comparison serves both
    // outcomes.
    EXPECT_EQ(header.status().message(), c.message);
    if (header) {
      EXPECT_EQ(header->constantFlags, (std::array<int, 4>{0, 1, 1, 0}));
      EXPECT_EQ(header->harmonics, 0);
      EXPECT_EQ(header->headerLines, 3);
    } else {
      EXPECT_EQ(header.status().code(), StatusCode::Damaged);
    }
  }
}

// A token that is not the expected header must still be there for the next read. So "#comment"
// comes back as the first name, where ReadNefHeader would pass over its line. A missing "#HARMO"
// stays empty; kDefaultNefHarmonics is not filled in here.
TEST(ReadNef, HeaderByTokens) {
  const struct {
    const char* text;
    std::optional<int> harmonics;
    bool constant;
    const char* firstName;
  } cases[] = {
      {"#CONST 0 0 0 0\r\n#HARMO 7\r\nname", 7, true, "name"},
      {"name 1 2 3 4", std::nullopt, false, "name"},
      {"#CONST 1 1 1 0\nname", std::nullopt, true, "name"},
      {"#HARMO 3\nname", 3, false, "name"},
      {"#comment 1 2\nname", std::nullopt, false, "#comment"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::istringstream in(c.text, std::ios::in | std::ios::binary);
    TextReader reader(in);
    const NefHeader header = ReadNefHeaderByTokens(reader);
    EXPECT_EQ(header.harmonics, c.harmonics);
    EXPECT_EQ(header.constantFlags.has_value(), c.constant);
    std::string token;
    reader.ReadToken(token);
    EXPECT_EQ(token, c.firstName);
  }
}

// Both readers get back the printed values, also the one that fills 15 columns.
TEST(ReadNef, RecordsRoundTripWithBothNumberRules) {
  for (const NefNumberRule rule : {NefNumberRule::Strtod, NefNumberRule::ScanLf}) {
    std::istringstream in(SampleFile());
    TextReader reader(in);
    const Result<NefHeader> header = ReadNefHeader(reader);
    ASSERT_TRUE(header.ok());
    ASSERT_EQ(header->harmonics, 2);
    const HarmonicTable table = SampleTable();
    for (const char* name : {"leaf_A_1", "leaf_A_2"}) {
      NefRecord record;
      ASSERT_TRUE(IsRecord(ReadNefRecord(reader, 2, rule, record)));
      EXPECT_EQ(record.name, name);
      ASSERT_EQ(record.values.size(), 8u);
      for (int i = 0; i < 8; ++i) {
        // For i = 6 the row is 1 + 6 / 4 = 2 and the column 6 % 4 = 2, which is c2, the -1e-100
        // that fills its column.
        const HarmonicRow& row = table[1 + i / 4];
        const double written[4] = {row.a, row.b, row.c, row.d};
        // The expected value is parsed back from the printed form, since printing drops digits:
        // 0.4142135623730951 returns as 0.41421356.
        EXPECT_EQ(record.values[i], ParseStrtod(FormatExponent(written[i % 4], kNefValueForm)));
      }
    }
    NefRecord record;
    const Result<NefRead> end = ReadNefRecord(reader, 2, rule, record);
    ASSERT_TRUE(end.ok());
    EXPECT_EQ(*end, NefRead::EndOfData);
  }
}

// The sample file with token `token` (from 0) of line `line` (from 1) replaced.
std::string WithToken(int line, int token, const std::string& text) {
  std::istringstream in(SampleFile());
  std::string result, each;
  // getline takes off only the LF, so an untouched line keeps its CR. The split into words loses
  // the CR of the changed line, which is why it is added again below.
  for (int n = 1; std::getline(in, each); ++n) {
    if (n == line) {
      std::istringstream words(each);
      std::string word, joined;
      for (int t = 0; words >> word; ++t) joined += " " + (t == token ? text : word);
      each = joined + "\r";
    }
    result += each + "\n";
  }
  return result;
}

// A damaged record names its line and what was expected there; the records
// before it read whole.
TEST(ReadNef, DamagedRecordsNameTheirLine) {
  const std::string file = SampleFile();
  struct Case {
    const char* damage;
    std::string text;
    bool scanLfOnly;  // strtod takes a word as 0
    int wholeRecords;
    std::string message;
  };
  const Case cases[] = {
      {"cut after a line", file.substr(0, file.find("leaf_A_2") + 72), false, 1,
       "line 8: expected a number for a2 of record 2 (leaf_A_2), not the end of the file"},
      {"cut after the name", file.substr(0, file.find("leaf_A_2") + 8), false, 1,
       "line 6: expected a number for a1 of record 2 (leaf_A_2), not the end of the file"},
      {"a word for a number", WithToken(4, 1, "zz"), true, 0,
       "line 4: expected a number for b1 of record 1 (leaf_A_1)"},
      {"a second word", WithToken(8, 2, "x1.0"), true, 1,
       "line 8: expected a number for c2 of record 2 (leaf_A_2)"},
  };
  for (const Case& c : cases) {
    for (const NefNumberRule rule : {NefNumberRule::Strtod, NefNumberRule::ScanLf}) {
      // Under Strtod the word becomes a 0 and the record reads whole, so there is no failure to
      // check.
      if (c.scanLfOnly && rule == NefNumberRule::Strtod) continue;
      SCOPED_TRACE(c.damage);
      std::istringstream in(c.text);
      TextReader reader(in);
      ASSERT_TRUE(ReadNefHeader(reader).ok());
      NefRecord record;
      for (int n = 0; n < c.wholeRecords; ++n)
        ASSERT_TRUE(IsRecord(ReadNefRecord(reader, 2, rule, record)));
      const Result<NefRead> read = ReadNefRecord(reader, 2, rule, record);
      ASSERT_FALSE(read.ok());
      EXPECT_EQ(read.status().code(), StatusCode::Damaged);
      EXPECT_EQ(read.status().message(), c.message);
    }
  }
}

TEST(ReadNef, AValueThatIsNotFiniteIsPlaced) {
  for (const char* value : {"nan", "-inf", "1e309"}) {
    SCOPED_TRACE(value);
    std::istringstream in(WithToken(7, 2, value));
    TextReader reader(in);
    ASSERT_TRUE(ReadNefHeader(reader).ok());
    NefRecord record;
    ASSERT_TRUE(IsRecord(ReadNefRecord(reader, 2, NefNumberRule::ScanLf, record)));
    EXPECT_TRUE(CheckNefRecordFinite(record).ok());
    ASSERT_TRUE(IsRecord(ReadNefRecord(reader, 2, NefNumberRule::ScanLf, record)));
    EXPECT_EQ(CheckNefRecordFinite(record).message(),
              "line 7: expected a finite number for c1 of record 2 (leaf_A_2)");
  }
}

TEST(ReadNef, HeaderOnlyFileHasNoRecord) {
  std::ostringstream out;
  WriteNefHeader(out, false, 20);
  std::istringstream in(out.str());
  TextReader reader(in);
  const Result<NefHeader> header = ReadNefHeader(reader);
  ASSERT_TRUE(header.ok());
  EXPECT_EQ(header->constantFlags, (std::array<int, 4>{0, 0, 0, 0}));
  NefRecord record;
  // The header announces 20 harmonics, but with no name token left this is the plain end of the
  // data, not a record cut short.
  const Result<NefRead> read = ReadNefRecord(reader, 20, NefNumberRule::ScanLf, record);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(*read, NefRead::EndOfData);
}

// A file cut anywhere gives the whole records before the cut and then the
// end of the data or a record cut short; nothing is read past the data.
TEST(ReadNef, FileCutAnywhere) {
  const std::string file = SampleFile();
  const std::size_t firstRecordEnd = file.find("leaf_A_2");
  for (std::size_t cut = 0; cut <= file.size(); ++cut) {
    for (const NefNumberRule rule : {NefNumberRule::Strtod, NefNumberRule::ScanLf}) {
      SCOPED_TRACE(cut);
      std::istringstream in(file.substr(0, cut));
      TextReader reader(in);
      // A cut inside a header value leaves a damaged header.
      if (!ReadNefHeader(reader).ok()) {
        EXPECT_LT(cut, firstRecordEnd);
        continue;
      }
      NefRecord record;
      int records = 0;
      Result<NefRead> read = NefRead::EndOfData;
      while (IsRecord(read = ReadNefRecord(reader, 2, rule, record))) ++records;
      // A cut inside the last number can still give two records: "1.0000000e+100" short of its
      // last digit reads as 1.0000000e+10. So only the count is checked, not the values.
      EXPECT_LE(records, 2);
      if (cut >= firstRecordEnd) {
        EXPECT_GE(records, 1);
      }
      if (cut == file.size()) {
        // Only the full text must end cleanly; a shorter one may stop with an error inside a
        // record.
        EXPECT_TRUE(read.ok());
      }
    }
  }
}

}  // namespace
}  // namespace tellix
