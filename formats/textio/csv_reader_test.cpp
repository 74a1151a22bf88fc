/*
 * Runs the reader on strings in memory and compares fields, starting lines and whole failure
 * messages. One test feeds it the writer's own output, so a change to quoting or marking on one
 * side alone fails here.
 */
#include "formats/textio/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/textio/csv.h"

namespace tellix {
namespace {

using Fields = std::vector<std::vector<std::string>>;

// Drops the line numbers, so that a whole table compares with nested lists.
Fields FieldsOf(const CsvRecords& records) {
  Fields fields;
  for (const CsvRecord& record : records) fields.push_back(record.fields);
  return fields;
}

Result<CsvRecords> Read(const std::string& text) {
  std::istringstream stream(text);
  return ReadCsvRecords(stream);
}

struct GoodCase {
  const char* what;
  std::string text;
  Fields fields;
  std::vector<std::int64_t> lines;
};

TEST(ReadCsvRecords, ReadsTheFormsSpreadsheetsWrite) {
  const GoodCase cases[] = {
      {"LF rows, no end at the end",
       "name,species\na_1,robur",
       {{"name", "species"}, {"a_1", "robur"}},
       {1, 2}},
      {"CR LF rows and an empty field",
       "a,,c\r\nd,e,\r\n",
       {{"a", "", "c"}, {"d", "e", ""}},
       {1, 2}},
      {"quotes, commas and quotes inside",
       "\"Quercus, robur\",\"say \"\"oak\"\"\"\n",
       {{"Quercus, robur", "say \"oak\""}},
       {1}},
      {"a line end inside quotes",
       "\"two\r\nlines\",x\ny,z\n",
       {{"two\r\nlines", "x"}, {"y", "z"}},
       {1, 3}},
      {"a byte order mark and UTF-8 letters", "\xEF\xBB\xBFnäme,Ärt\n", {{"näme", "Ärt"}}, {1}},
      {"blank lines are no rows", "a\n\n\r\nb\n", {{"a"}, {"b"}}, {1, 4}},
      {"nothing at all", "", {}, {}},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto records = Read(c.text);
    ASSERT_TRUE(records) << records.status().message();
    EXPECT_EQ(FieldsOf(*records), c.fields);
    std::vector<std::int64_t> lines;
    for (const CsvRecord& record : *records) lines.push_back(record.line);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(ReadCsvRecords, ReadsBackWhatTheWriterWrites) {
  // Text writes '=1+1 with a second apostrophe and 'quoted' with none added; both must come back
  // as they were, as must the comma, quotes and CR LF of the first name.
  const std::string names[] = {"a \"b\", c\r\nd", "=1+1", "-leaf_2", "'quoted'", "'=1+1", "''-2"};
  std::ostringstream text;
  for (const std::string& name : names) CsvRow().Text(name).Number(0.1).WriteTo(text);
  const auto records = Read(text.str());
  ASSERT_TRUE(records) << records.status().message();
  Fields expected;
  for (const std::string& name : names) expected.push_back({name, "0.1"});
  EXPECT_EQ(FieldsOf(*records), expected);
}

TEST(ReadCsvRecords, NamesTheLineOfADamage) {
  const std::pair<std::string, std::string> cases[] = {
      {"a,b\n\"open,c\nd\n", "line 2: a quoted field is not closed before the end of the file"},
      {"a\n\"x\"y,z\n", "line 2: text after the closing quote of a field"},
      {"a\nb\nc\"d\n", "line 3: a double quote inside a field that does not begin with one"},
      {std::string(kMaxCsvFieldLength + 1, 'x'),
       "line 1: a field is longer than " + std::to_string(kMaxCsvFieldLength) + " bytes"},
      {std::string(kMaxCsvFields, ','),
       "line 1: a record has more than " + std::to_string(kMaxCsvFields) + " fields"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(message);
    const auto records = Read(text);
    ASSERT_FALSE(records);
    EXPECT_EQ(records.status().code(), StatusCode::Damaged);
    EXPECT_EQ(records.status().message(), message);
  }
}

TEST(ReadCsvFile, NamesTheFileItCannotOpen) {
  // Fails at opening, before anything is parsed, so the message has the path but no line.
  const auto records = ReadCsvFile("/nonexistent/t.csv");
  ASSERT_FALSE(records);
  EXPECT_EQ(records.status().code(), StatusCode::CannotOpen);
  EXPECT_EQ(records.status().message(), "/nonexistent/t.csv: cannot open the file");
}

}  // namespace
}  // namespace tellix
