/*
 * Checks the --csv tables against the classic files they stand beside, and the ambiguity report of
 * the efa command. The first test runs efa, pca and scores in a chain, then parses tables and
 * classic files separately and compares their numbers. The second blocks the table's path and
 * expects a failure that leaves the classic file readable. The last uses two hand-made outlines,
 * one long and one nearly round, so that the expected report can be given word for word.
 */
#include "cli/csv_export.h"

#include <gtest/gtest.h>

#include <fstream>

#include "analysis/score_table.h"
#include "cli/efa_command.h"
#include "cli/pca_command.h"
#include "cli/scores_command.h"
#include "formats/chain_record.h"
#include "formats/nef_record.h"
#include "formats/textio/number_parse.h"
#include "pca/principal_axes.h"
#include "test_support/chain_files.h"
#include "test_support/command_test.h"
#include "test_support/csv_table.h"
#include "test_support/sample_paths.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
// Holds the paths the three commands share, so that the output of one run can be the input of the
// next.
class CsvTables : public CommandTest {
 protected:
  // Runs `command`, whose output is the last argument but one, and expects
  // it to write the output's table.
  void RunWithTable(CommandRun command, const std::vector<std::string>& args) {
    ASSERT_EQ(Run(command, args), 0) << err_.str();
    EXPECT_NE(out_.str().find("table -> " + CsvBeside(args[args.size() - 2]).string()),
              std::string::npos)
        << out_.str();
  }

  const fs::path nef_ = Path("s.nef"), pcr_ = Path("s.pcr"), pcs_ = Path("s.pcs");
};

// Checking the used length makes a field with trailing text fail, rather than pass on the number
// it starts with.
double Number(const std::string& field) {
  std::size_t used = 0;
  const double value = ParseStrtod(field, &used);
  EXPECT_EQ(used, field.size()) << field;
  return value;
}

// Each table reads back, with a plain CSV reader, to the very numbers its
// classic file holds as its own reader reads them.
TEST_F(CsvTables, HoldTheClassicFilesNumbers) {
  // The order matters: pca analyses the NEF file efa writes, and scores needs both that file and
  // the PCA result.
  RunWithTable(RunEfa, {SampleChains().string(), "-o", nef_.string(), "--csv"});
  RunWithTable(RunPca, {nef_.string(), "-o", pcr_.string(), "--csv"});
  RunWithTable(RunScores, {nef_.string(), pcr_.string(), "-o", pcs_.string(), "--csv"});

  const auto nefRows = ReadCsvTable(CsvBeside(nef_));
  // One heading row and 24 objects. The name takes column 0, so the 4 * 20 coefficients fill
  // columns 1 to 80 and d20 is the last.
  ASSERT_EQ(nefRows.size(), 25u);
  EXPECT_EQ(nefRows[0][0], "name");
  EXPECT_EQ(nefRows[0][1], "a1");
  EXPECT_EQ(nefRows[0][80], "d20");
  std::ifstream nefIn(nef_, std::ios::binary);
  TextReader reader(nefIn);
  ASSERT_TRUE(ReadNefHeader(reader).ok());
  NefRecord record;
  for (std::size_t row = 1; row < nefRows.size(); ++row) {
    // The classic file is read in step with the table's rows, so a missing, extra or reordered
    // object shows up as a mismatch.
    ASSERT_TRUE(IsRecord(ReadNefRecord(reader, 20, NefNumberRule::ScanLf, record)));
    ASSERT_EQ(nefRows[row].size(), 81u);
    EXPECT_EQ(nefRows[row][0], record.name);
    for (int i = 0; i < 80; ++i) EXPECT_EQ(Number(nefRows[row][i + 1]), record.values[i]);
  }

  const auto scores = ReadScoreTable(pcs_);
  ASSERT_TRUE(scores) << scores.status().message();
  const auto scoreRows = ReadCsvTable(CsvBeside(pcs_));
  ASSERT_EQ(scoreRows.size(), 25u);
  EXPECT_EQ(scoreRows[0].back(), "PC" + std::to_string(scores->components));
  for (int o = 0; o < scores->objects(); ++o) {
    EXPECT_EQ(scoreRows[o + 1][0], scores->names[o]);
    for (int c = 0; c < scores->components; ++c)
      EXPECT_EQ(Number(scoreRows[o + 1][c + 1]), scores->Score(o, c));
  }

  const PrincipalAxes axes = test_results::Axes(pcr_);
  const auto pcaRows = ReadCsvTable(CsvBeside(pcr_));
  ASSERT_EQ(pcaRows.size(), 1u + axes.size);
  EXPECT_EQ(pcaRows[0][4], "d1");  // a1, b1, c1 are constant
  // Summed in the same order as WritePcaCsv does, so the proportions below can be compared
  // exactly. The last cumulative proportion gets a tolerance, since rounding may keep it from
  // being exactly 1.
  double total = 0;
  for (double value : axes.eigenvalues) total += value;
  EXPECT_NEAR(Number(pcaRows[axes.size][3]), 1, 1e-12);
  for (int j = 0; j < axes.size; ++j) {
    const auto& row = pcaRows[j + 1];
    // Four leading columns (component, eigenvalue, proportion, cumulative) come before the
    // eigenvector's entries, hence the offset of 4 below.
    ASSERT_EQ(row.size(), 4u + axes.size);
    EXPECT_EQ(row[0], std::to_string(j + 1));
    EXPECT_EQ(Number(row[1]), axes.eigenvalues[j]);
    EXPECT_EQ(Number(row[2]), axes.eigenvalues[j] / total);
    for (int k = 0; k < axes.size; ++k) EXPECT_EQ(Number(row[4 + k]), axes.Eigenvector(j, k));
  }
}

// A table that cannot be written fails the command; the classic file stays
// as written.
TEST_F(CsvTables, ATableThatCannotBeWrittenFailsTheCommand) {
  fs::create_directory(CsvBeside(nef_));  // a folder where the table should go
  EXPECT_EQ(Run(RunEfa, {SampleChains().string(), "-o", nef_.string(), "--csv"}), 1);
  EXPECT_NE(err_.str().find("tellix efa: " + CsvBeside(nef_).string() + ": "), std::string::npos)
      << err_.str();
  std::ifstream in(nef_, std::ios::binary);
  TextReader reader(in);
  const Result<NefHeader> header = ReadNefHeader(reader);
  ASSERT_TRUE(header.ok());
  EXPECT_EQ(header->harmonics, 20);
}

TEST_F(CsvTables, AmbiguousObjectsAreListed) {
  // The second outline has straight runs of 10 and diagonal runs of 7, about 9.9 long, which makes
  // it almost a regular octagon. Its axis ratio therefore prints as 1.000, while the long leaf
  // must stay out of the report.
  const fs::path chains = WriteChains(
      {TestObject("leaf", ChainRuns({{0, 40}, {1, 5}, {3, 5}, {4, 40}, {5, 5}, {7, 5}})),
       TestObject(
           "round",
           ChainRuns({{0, 10}, {1, 7}, {2, 10}, {3, 7}, {4, 10}, {5, 7}, {6, 10}, {7, 7}}))});
  ASSERT_EQ(Run(RunEfa, {chains.string(), "-o", nef_.string(), "--report-ambiguous"}), 0)
      << err_.str();
  EXPECT_EQ(out_.str().find("(leaf)"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("tellix efa: record 2 (round): first harmonic nearly circular, axis "
                            "ratio 1.000; its orientation may be half a turn off\n"
                            "tellix efa: 1 object with a first-harmonic axis ratio above 0.9\n"),
            std::string::npos)
      << out_.str();
  // The same chains with --ratio but without --report-ambiguous must end with status 2.
  EXPECT_EQ(Run(RunEfa, {chains.string(), "-o", nef_.string(), "--ratio", "0.5"}), 2);
}

}  // namespace
}  // namespace tellix
