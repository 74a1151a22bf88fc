// Reading .pcc files written by the contour library's writer, and damaged
// copies of them.
#include "printing/pcc_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "printing/testing/test_pcc.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Googletest makes a new fixture object for each test, so folder_ is built anew each time and a
// test has to write the files it reads.
class PccReader : public testing::Test {
 protected:
  fs::path Path(const char* name) const { return folder_.Path(name); }

  static std::string Text(const fs::path& path) { return ReadWholeFile(path); }
  static void Write(const fs::path& path, const std::string& text) { WriteWholeFile(path, text); }

  TempFolder folder_;
};

// The file name holds a space and a non-ASCII letter, so the path handling is tried as well. One
// reader serves all three ReadBlock calls, because each call goes on where the last one stopped; j
// counts the blocks from -2 SD over the mean to +2 SD.
TEST_F(PccReader, ReadsTheHeaderAndEachBlockOfAComponent) {
  const fs::path path = Path("three ü.pcc");
  test_pcc::WritePcc(path, 3, 4);
  const auto opened = ReadPccHeader(path);
  ASSERT_TRUE(opened.header);
  EXPECT_EQ(opened.header->pcCount, 3);
  EXPECT_EQ(opened.header->harmoCount, 4);

  HarmonicTable table(4);
  PccComponentReader reader(path, 2);
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    ASSERT_TRUE(reader.ReadBlock(table, 4).ok());
    EXPECT_EQ(table[1], test_pcc::FirstHarmonic(2, j));
    EXPECT_EQ(table[4], HarmonicRow{});
  }
}

TEST_F(PccReader, AMissingComponentReadsAsZeros) {
  const fs::path path = Path("gap.pcc");
  test_pcc::WritePcc(path, 3, 2, {3});
  HarmonicTable table(2);
  // Starts the row with sevens, so the zeros expected below can only come from the reader and not
  // from a freshly made table.
  table[1] = {7, 7, 7, 7};
  PccComponentReader reader(path, 3);
  for (int j = 0; j < 3; ++j) ASSERT_TRUE(reader.ReadBlock(table, 2).ok());
  EXPECT_EQ(table[1], HarmonicRow{});
  EXPECT_EQ(table[2], HarmonicRow{});
}

TEST_F(PccReader, TheComponentLineMustMatchWhole) {
  const fs::path path = Path("prefix.pcc");
  // Neither "prin2" nor a long line that begins with "Prin2" is the line "Prin2".
  Write(path, "2 1\r\nprin2\r\n-2StD\r\n 1 1 1 1\r\nPrin2" + std::string(100, 'x') +
                  "\r\n 1 1 1 1\nPrin2\r\n-2StD\r\n 5 6 7 8\r\n");
  // The two decoy blocks hold ones and the right block 5 6 7 8, so the values tell which line was
  // matched. The reader keeps just 64 characters of the long line, and that cut text still differs
  // from "Prin2".
  HarmonicTable table(1);
  PccComponentReader reader(path, 2);
  ASSERT_TRUE(reader.ReadBlock(table, 1).ok());
  EXPECT_EQ(table[1], (HarmonicRow{5, 6, 7, 8}));
}

TEST_F(PccReader, AFileCutInsideABlockReadsTheRestAsZeros) {
  const fs::path path = Path("cut.pcc");
  test_pcc::WritePcc(path, 1, 1);
  std::string text = Text(path);
  // Ends the file right after the -2 SD block. The second ReadBlock then finds neither heading nor
  // numbers, and each value reads as 0 without an error.
  Write(path, text.substr(0, text.find("MEAN")));
  HarmonicTable table(1);
  PccComponentReader reader(path, 1);
  ASSERT_TRUE(reader.ReadBlock(table, 1).ok());
  EXPECT_EQ(table[1], test_pcc::FirstHarmonic(1, 0));
  ASSERT_TRUE(reader.ReadBlock(table, 1).ok());
  EXPECT_EQ(table[1], HarmonicRow{});
}

TEST_F(PccReader, ANumberThatCannotBeReadStopsTheBlock) {
  for (const char* damage : {"x.5", "nan", "inf"}) {
    SCOPED_TRACE(damage);
    const fs::path path = Path("bad.pcc");
    test_pcc::WritePcc(path, 1, 2);
    std::string text = Text(path);
    // The 6 steps over the four letters of "MEAN" and its CR LF, to the start of the next line;
    // the search below then skips the padding before the number.
    const auto at = text.find("MEAN") + 6;  // the mean block's first number
    text.replace(text.find_first_not_of(' ', at), 13, damage);
    Write(path, text);
    HarmonicTable table(2);
    PccComponentReader reader(path, 1);
    EXPECT_TRUE(reader.ReadBlock(table, 2).ok());
    const Status stopped = reader.ReadBlock(table, 2);
    EXPECT_EQ(stopped.code(), StatusCode::Damaged);
    // Lines count from 1, so the expected number is the line ends before the damaged line plus
    // one.
    const auto line = std::count(text.begin(), text.begin() + at, '\n') + 1;
    EXPECT_EQ(stopped.message(), "line " + std::to_string(line) + ": expected a finite number");
  }
}

TEST_F(PccReader, DamagedHeadersAreRefused) {
  struct Case {
    const char* text;
    PccOpenError error;
  };
  // The cases follow the order of the checks in ReadPccHeader. "99999999999" has 11 characters and
  // passes the length check, but not the 32-bit range. "1 2" claims two harmonics, 16 bytes at
  // least, in a file of 5. "0 20" is too short as well, but the component count is checked before
  // the size.
  const Case cases[] = {
      {"", PccOpenError::BadHeader},
      {"3", PccOpenError::BadHeader},
      {"three 4\r\n", PccOpenError::BadHeader},
      {"3 4.5\r\n", PccOpenError::BadHeader},
      {"3 -1\r\n", PccOpenError::BadHeader},
      {"3 99999999999\r\n", PccOpenError::BadHeader},
      {"3 2000000000\r\nPrin1\r\n", PccOpenError::TooShort},
      {"1 2\r\n", PccOpenError::TooShort},
      {"2000000000 1\r\nPrin1\r\n-2StD\r\n1 2 3 4\r\n", PccOpenError::TooShort},
      {"0 20\r\n", PccOpenError::NoComponents},
      {"-2 20\r\n", PccOpenError::NoComponents},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const fs::path path = Path("header.pcc");
    Write(path, c.text);
    const auto opened = ReadPccHeader(path);
    EXPECT_FALSE(opened.header);
    EXPECT_EQ(opened.error, c.error);
  }
  EXPECT_EQ(ReadPccHeader(Path("none.pcc")).error, PccOpenError::CannotOpen);
}

}  // namespace
}  // namespace tellix
