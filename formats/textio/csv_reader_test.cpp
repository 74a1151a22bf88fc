#include "formats/textio/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/textio/csv.h"

namespace tellix {
namespace {

using Fields = std::vector<std::vector<std::string>>;

Fields FieldsOf(const CsvRows& rows) {
  Fields fields;
  for (const CsvRow& row : rows) fields.push_back(row.fields);
  return fields;
}

std::optional<CsvRows> Read(const std::string& text, std::string& error) {
  std::istringstream stream(text);
  return ReadCsvRows(stream, error);
}

struct GoodCase {
  const char* what;
  std::string text;
  Fields fields;
  std::vector<std::int64_t> lines;
};

TEST(ReadCsvRows, ReadsTheFormsSpreadsheetsWrite) {
  const GoodCase cases[] = {
      {"LF rows, no end at the end", "name,species\na_1,robur", {{"name", "species"}, {"a_1", "robur"}},
       {1, 2}},
      {"CR LF rows and an empty field", "a,,c\r\nd,e,\r\n", {{"a", "", "c"}, {"d", "e", ""}}, {1, 2}},
      {"quotes, commas and quotes inside", "\"Quercus, robur\",\"say \"\"oak\"\"\"\n",
       {{"Quercus, robur", "say \"oak\""}}, {1}},
      {"a line end inside quotes", "\"two\r\nlines\",x\ny,z\n", {{"two\r\nlines", "x"}, {"y", "z"}},
       {1, 3}},
      {"a byte order mark and UTF-8 letters", "\xEF\xBB\xBFnäme,Ärt\n", {{"näme", "Ärt"}}, {1}},
      {"blank lines are no rows", "a\n\n\r\nb\n", {{"a"}, {"b"}}, {1, 4}},
      {"nothing at all", "", {}, {}},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const auto rows = Read(c.text, error);
    ASSERT_TRUE(rows) << error;
    EXPECT_EQ(FieldsOf(*rows), c.fields);
    std::vector<std::int64_t> lines;
    for (const CsvRow& row : *rows) lines.push_back(row.line);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(ReadCsvRows, ReadsBackWhatTheWriterQuotes) {
  const std::string name = "a \"b\", c\r\nd";
  std::string error;
  const auto rows = Read(CsvQuoted(name) + "," + CsvNumber(0.1) + "\r\n", error);
  ASSERT_TRUE(rows) << error;
  EXPECT_EQ(FieldsOf(*rows), (Fields{{name, "0.1"}}));
}

TEST(ReadCsvRows, NamesTheLineOfADamage) {
  const std::pair<std::string, std::string> cases[] = {
      {"a,b\n\"open,c\nd\n", "line 2: a quoted field is not closed before the end of the file"},
      {"a\n\"x\"y,z\n", "line 2: text after the closing quote of a field"},
      {"a\nb\nc\"d\n", "line 3: a double quote inside a field that does not begin with one"},
      {std::string(kMaxCsvFieldLength + 1, 'x'),
       "line 1: a field is longer than " + std::to_string(kMaxCsvFieldLength) + " bytes"},
      {std::string(kMaxCsvFields, ','),
       "line 1: a row has more than " + std::to_string(kMaxCsvFields) + " fields"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(message);
    std::string error;
    EXPECT_FALSE(Read(text, error));
    EXPECT_EQ(error, message);
  }
}

TEST(ReadCsvFile, NamesTheFileItCannotOpen) {
  std::string error;
  EXPECT_FALSE(ReadCsvFile("/nonexistent/t.csv", error));
  EXPECT_EQ(error, "/nonexistent/t.csv: cannot open the file");
}

}  // namespace
}  // namespace tellix
