/*
 * Checks specimen tables by writing CSV text to a temporary file and reading it through
 * SpecimenTable::Read. The tests cover the lookup by factor and its use by GroupSample, the exact
 * messages of refused tables, and the round trip from WriteSpecimenTable back to Read.
 */
#include "analysis/specimen_table.h"

#include <gtest/gtest.h>

#include <sstream>

#include "analysis/group_source.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

class SpecimenTables : public ::testing::Test {
 protected:
  fs::path Table(const std::string& text) {
    // The space and the accented letter make the tests also cover such paths. The name is fixed,
    // so a second call in a test replaces the first file.
    const fs::path path = folder_.Path("spécimens 1.csv");
    WriteWholeFile(path, text);
    return path;
  }
  TempFolder folder_;
};

// The rows cover a quoted comma, doubled quotes, a row that ends before site, and an empty species
// cell.
TEST_F(SpecimenTables, GroupByTheSecondColumnOrTheFactorNamed) {
  const fs::path path = Table(
      "name,species,site\r\n"
      "\"leaf, 1_1\",robur,north\r\n"
      "leaf_2,\"petraea \"\"sessile\"\"\",south\r\n"
      "leaf_3,robur\r\n"
      "leaf_4,,south\r\n");
  const auto species = SpecimenTable::Read(path, std::nullopt);
  ASSERT_TRUE(species) << species.status().message();
  EXPECT_EQ(species->factor(), "species");
  EXPECT_EQ(species->GroupOf("leaf, 1_1"), "robur");
  EXPECT_EQ(species->GroupOf("leaf_2"), "petraea \"sessile\"");
  EXPECT_EQ(species->GroupOf("leaf_4"), std::nullopt);  // an empty cell
  EXPECT_EQ(species->GroupOf("leaf_5"), std::nullopt);
  // Reads the same file by its third column, where leaf_3 has no cell although it has a species.
  const auto site = SpecimenTable::Read(path, "site");
  ASSERT_TRUE(site) << site.status().message();
  EXPECT_EQ(site->GroupOf("leaf_2"), "south");
  EXPECT_EQ(site->GroupOf("leaf_3"), std::nullopt);  // a short row

  // The records a table leaves out, and the rows that name no record.
  const auto sample =
      GroupSample({"leaf_3", "leaf_9", "leaf, 1_1", "leaf_4"}, GroupSource(*species));
  ASSERT_TRUE(sample);
  // Members are positions in the list of names passed in: leaf_3 is at 0 and the quoted leaf at 2,
  // both robur.
  EXPECT_EQ(sample->members, (std::vector<int>{0, 2}));
  EXPECT_EQ(sample->groups.labels, (std::vector<std::string>{"robur"}));
  // One has no row in the table and the other has a row with an empty cell; both count as
  // ungrouped.
  EXPECT_EQ(sample->ungrouped, (std::vector<std::string>{"leaf_9", "leaf_4"}));
  // leaf_2 has a row and a group, but is not among the names passed in.
  EXPECT_EQ(sample->unusedRows, (std::vector<std::string>{"leaf_2"}));
}

TEST_F(SpecimenTables, RefuseATableThatCannotGroup) {
  const struct {
    std::string text;
    std::optional<std::string> factor;
    std::string error;
  } cases[] = {
      {"name,species\na_1,x\nb_1,y\na_1,z\n", std::nullopt,
       "line 4: the name a_1 is given twice (first on line 2)"},
      {"name,species\n\"two\nlines\",x\n\"two\nlines\",y\n", std::nullopt,
       "line 4: the name two\nlines is given twice (first on line 2)"},
      {"name,species\n,x\n", std::nullopt, "line 2: the first field, the record's name, is empty"},
      {"name\na_1\n", std::nullopt,
       "line 1: the header names no factor column (a specimen table is the record's name, then "
       "one column per factor)"},
      {"name,species,site\n", "sex",
       "line 1: no column is headed \"sex\"; the factors are \"species\", \"site\""},
      {"name,species\n\"a_1,x\n", std::nullopt,
       "line 2: a quoted field is not closed before the end of the file"},
      {"", std::nullopt, "the table is empty; it needs a header row"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const fs::path path = Table(c.text);
    const auto table = SpecimenTable::Read(path, c.factor);
    // Stops the case here if the table was accepted, as there is then no failure message to
    // compare.
    ASSERT_FALSE(table);
    EXPECT_EQ(table.status().message(), path.string() + ": " + c.error);
  }
}

TEST_F(SpecimenTables, WhatTheWriterWritesReadsBack) {
  std::ostringstream text;
  WriteSpecimenTable(text, "folder", {{"a_1", "quercus/robur"}, {"b \"2\"_1", "ä, b"}});
  // The header words stand plain, while each cell is quoted and its inner quotes are doubled.
  EXPECT_EQ(text.str(),
            "name,folder\r\n\"a_1\",\"quercus/robur\"\r\n\"b \"\"2\"\"_1\",\"ä, b\"\r\n");
  // With no factor given the second column is used, here the one headed folder.
  const auto table = SpecimenTable::Read(Table(text.str()), std::nullopt);
  ASSERT_TRUE(table) << table.status().message();
  EXPECT_EQ(table->names(), (std::vector<std::string>{"a_1", "b \"2\"_1"}));
  EXPECT_EQ(table->GroupOf("b \"2\"_1"), "ä, b");
}

}  // namespace
}  // namespace tellix
