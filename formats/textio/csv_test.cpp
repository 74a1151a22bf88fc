/*
 * Pins the exact bytes CsvRow writes for a row built by chained calls: Text fields quoted, Label,
 * Number and Count fields bare, commas between them and CR LF at the end.
 */
#include "formats/textio/csv.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace tellix {
namespace {

std::string Written(const CsvRow& row) {
  std::ostringstream out;
  row.WriteTo(out);
  return out.str();
}

// The apostrophe of '=1 gains a second one, which keeps it apart from an escaped =1; 'quoted' has
// no formula character behind its apostrophe and stays as it is.
TEST(CsvRow, TextsAreQuotedAndNeverStartAFormula) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"leaf_01", "\"leaf_01\""},
      {"", "\"\""},
      {"a \"b\", c", "\"a \"\"b\"\", c\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+1", "\"'+1\""},
      {"-1", "\"'-1\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},
      {"\tx", "\"'\tx\""},
      {"\rx", "\"'\rx\""},
      {"a=b", "\"a=b\""},
      {"'=1", "\"''=1\""},
      {"'quoted'", "\"'quoted'\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Written(CsvRow().Text(c.text)), std::string(c.field) + "\r\n");
  }
}

// A leading minus is escaped in Text("-x") but stays bare in Number(-0.1) and Count(-3).
TEST(CsvRow, FieldsAreSeparatedByCommasAndNumbersKeepTheirSign) {
  EXPECT_EQ(Written(CsvRow().Label("name").Label("PC1").Label("PC2")), "name,PC1,PC2\r\n");
  EXPECT_EQ(Written(CsvRow().Text("-x").Number(-0.1).Number(1e-300).Count(-3)),
            "\"'-x\",-0.1,1e-300,-3\r\n");
  EXPECT_EQ(Written(CsvRow().Number(std::numeric_limits<double>::infinity())), "inf\r\n");
  EXPECT_EQ(Written(CsvRow()), "\r\n");
}

}  // namespace
}  // namespace tellix
