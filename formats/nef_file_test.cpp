/*
 * Checks the .nef writer against exact text, and the readers mostly against files made by that
 * writer. One table of two harmonics, written under two names, is the shared sample. The record
 * tests call ReadNefHeader first, because ReadNefRecord would otherwise take "#CONST" for an
 * object's name. The cut tests shorten the sample's text to see how reading ends.
 */
#include "formats/nef_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

HarmonicTable SampleTable() {
  HarmonicTable table(2);
  table[0] = {9, 0, 9, 0};  // never written
  table[1] = {1, 2.5e-17, -3.1e-16, 0.4142135623730951};
  // The last two values lie on either side of the column limit: -1e-100 prints in 15 characters,
  // 1e100 in 14.
  table[2] = {-0.0123456789, 0.5, -1e-100, 1e100};
  return table;
}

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
  EXPECT_EQ(record.str(),
            "leaf_A_1\r\n"
            "  1.0000000e+00  2.5000000e-17 -3.1000000e-16  4.1421356e-01\r\n"
            // -1e-100 fills all 15 columns and gets a blank before it
            " -1.2345679e-02  5.0000000e-01 -1.0000000e-100 1.0000000e+100\r\n");
}

TEST(WriteNef, NeverWritesANameLineThatLooksLikeAHeader) {
  std::ostringstream out;
  // One harmonic is the smallest table there is; the true result reports the changed name.
  EXPECT_TRUE(WriteNefRecord(out, "#odd", HarmonicTable(1)));
  EXPECT_EQ(out.str().substr(0, 6), "_odd\r\n");
}

TEST(ReadNef, HeaderByLines) {
  std::istringstream in(SampleFile());
  TextReader reader(in);
  const NefHeader header = ReadNefHeader(reader);
  EXPECT_EQ(header.headerLines, 2);
  EXPECT_EQ(header.constantFlags, (std::array<int, 4>{1, 1, 1, 0}));
  EXPECT_EQ(header.harmonics, 2);
  // Reading on from here shows that the header loop stopped in front of the name without taking
  // part of it.
  std::string line;
  reader.ReadLine(line);
  EXPECT_EQ(line, "leaf_A_1");
}

TEST(ReadNef, HeaderByTokens) {
  // In the fourth case "#HARMO" is read in the search for "#CONST", put back and then found. In
  // the last, both searches put "#comment" back, so it is left as the name, whereas ReadNefHeader
  // would skip that line as a header.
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
    ASSERT_EQ(ReadNefHeader(reader).harmonics, 2);
    const HarmonicTable table = SampleTable();
    for (const char* name : {"leaf_A_1", "leaf_A_2"}) {
      NefRecord record;
      ASSERT_EQ(ReadNefRecord(reader, 2, rule, record), NefReadResult::RecordRead);
      EXPECT_EQ(record.name, name);
      ASSERT_EQ(record.values.size(), 8u);
      for (int i = 0; i < 8; ++i) {
        // Row 0 is not in the file, hence the 1 +: value 5 is row 2, column 1, which is b = 0.5.
        const HarmonicRow& row = table[1 + i / 4];
        const double written[4] = {row.a, row.b, row.c, row.d};
        // Seven decimals do not hold a whole double: 0.4142135623730951 is stored as
        // 4.1421356e-01. The expected value is therefore printed and parsed too, not taken from
        // the table.
        EXPECT_EQ(record.values[i], ParseStrtod(FormatExponent(written[i % 4], kNefValueForm)));
      }
    }
    NefRecord record;
    // The line end after the last row is still unread here and must not count as another record.
    EXPECT_EQ(ReadNefRecord(reader, 2, rule, record), NefReadResult::EndOfData);
  }
}

TEST(ReadNef, RecordCutShort) {
  const std::string file = SampleFile();
  for (const NefNumberRule rule : {NefNumberRule::Strtod, NefNumberRule::ScanLf}) {
    // The 20 bytes are the final CR LF, the 15 columns of the eighth value and the "100" of the
    // seventh. The second record thus lacks its last value under either rule, while the first is
    // whole.
    std::istringstream in(file.substr(0, file.size() - 20));
    TextReader reader(in);
    ReadNefHeader(reader);
    NefRecord record;
    ASSERT_EQ(ReadNefRecord(reader, 2, rule, record), NefReadResult::RecordRead);
    EXPECT_EQ(ReadNefRecord(reader, 2, rule, record), NefReadResult::CutShort);
  }
}

TEST(ReadNef, HeaderOnlyFileHasNoRecord) {
  std::ostringstream out;
  WriteNefHeader(out, false, 20);
  std::istringstream in(out.str());
  TextReader reader(in);
  EXPECT_EQ(ReadNefHeader(reader).constantFlags, (std::array<int, 4>{0, 0, 0, 0}));
  NefRecord record;
  // The missing name decides the result before any value is asked for, so the 20 harmonics
  // announced in the header do not make this CutShort.
  EXPECT_EQ(ReadNefRecord(reader, 20, NefNumberRule::ScanLf, record), NefReadResult::EndOfData);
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
      ReadNefHeader(reader);
      NefRecord record;
      int records = 0;
      NefReadResult result;
      // Each record read uses up at least its name, so the loop ends.
      while ((result = ReadNefRecord(reader, 2, rule, record)) == NefReadResult::RecordRead)
        ++records;
      // Only bounds are checked, since a cut inside the last number can leave a shorter one that
      // still reads: "1.0000000e+10" completes the second record.
      EXPECT_LE(records, 2);
      // From this offset on, the first record lies wholly before the cut.
      if (cut >= firstRecordEnd) {
        EXPECT_GE(records, 1);
      }
      if (cut == file.size()) {
        EXPECT_EQ(result, NefReadResult::EndOfData);
      }
    }
  }
}

}  // namespace
}  // namespace tellix
