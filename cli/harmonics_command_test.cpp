/*
 * Runs the command function on small chain code files and compares its printed text, CSV, error
 * text and exit status with what is expected. The expected numbers come from calling FitHarmonics
 * on the same chains, so the tests cover the medians, the counts, the formatting and the refusals,
 * but not whether the fits themselves are right.
 */
#include "cli/harmonics_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "formats/chain_record.h"
#include "formats/harmonic_fit.h"
#include "formats/test_chains.h"
#include "formats/textio/number_parse.h"
#include "test_support/chain_files.h"
#include "test_support/command_test.h"
#include "test_support/csv_table.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

class HarmonicsCommand : public CommandTest {
 protected:
  // The qualified call is needed because this Run hides the one in the base class.
  int Run(const std::vector<std::string>& args) { return CommandTest::Run(RunHarmonics, args); }
};

TEST_F(HarmonicsCommand, TableCountAndCsvOfEveryOutline) {
  std::vector<std::int16_t> square;
  // Forty equal codes a side in the directions 0, 2, 4 and 6: opposite sides cancel, so the
  // outline closes.
  for (std::int16_t code : {0, 2, 4, 6}) square.insert(square.end(), 40, code);
  const fs::path in =
      WriteChains({TestObject("a\"quoted\",name", square), TestObject("blob", test_chains::kBlob)});
  const fs::path csv = dir_ / "fit.csv";
  ASSERT_EQ(Run({in.string(), "--max", "12", "--power", "0.9", "--csv", csv.string()}), 0)
      << err_.str();
  const std::string out = out_.str();
  // Searching backwards from position 0 can match only at the very start, so this fixes the first
  // line of the output.
  EXPECT_EQ(out.rfind("tellix harmonics: 2 outlines of " + in.string() + "\n", 0), 0u) << out;
  // The count is printed four characters wide, hence the two blanks before 12. The row for 12 must
  // be there and none for 13.
  EXPECT_NE(out.find("\n  12 "), std::string::npos) << out;
  EXPECT_EQ(out.find("\n  13 "), std::string::npos) << out;
  EXPECT_NE(out.find("power 0.9 without the first harmonic: "), std::string::npos) << out;

  const auto rows = ReadCsvTable(csv);
  // Row 0 is the heading, rows 1 to 12 are the square and rows 13 to 24 the blob, so the blob's
  // count n stands in row 12 + n.
  ASSERT_EQ(rows.size(), 1u + 2 * 12);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"name", "harmonics", "power", "power_without_first",
                                               "mean_error", "max_error"}));
  // The name holds quotes and a comma, so it comes back whole only if the writer quotes the field
  // and doubles the quotes inside it.
  EXPECT_EQ(rows[1][0], "a\"quoted\",name");
  EXPECT_EQ(rows[13][0], "blob");
  const auto fit = FitHarmonics(test_chains::kBlob, 12);
  ASSERT_TRUE(fit);
  for (int n = 1; n <= 12; ++n) {
    const auto& row = rows[12 + n];
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[1], std::to_string(n));
    // Compared exactly, not within a tolerance: the digits written to the CSV must read back as
    // the same double.
    EXPECT_EQ(ParseStrtod(row[2]), fit->powerShare[n - 1]);
    EXPECT_EQ(ParseStrtod(row[3]), fit->powerShareWithoutFirst[n - 1]);
    EXPECT_EQ(ParseStrtod(row[4]), fit->meanError[n - 1]);
    EXPECT_EQ(ParseStrtod(row[5]), fit->maxError[n - 1]);
  }
}

TEST_F(HarmonicsCommand, TargetCountsWithoutTheFirstHarmonic) {
  // The blob's shares without the first harmonic decide the count, for the
  // median (one outline: itself) and for every outline.
  const fs::path in = WriteChains({TestObject("blob", test_chains::kBlob)});
  const auto fit = FitHarmonics(test_chains::kBlob, 30);
  const auto n = HarmonicsReaching(fit->powerShareWithoutFirst, 0.95);
  // A count above 1 is also what makes the plural "harmonics" in the expected text right.
  ASSERT_TRUE(n && *n > 1);
  ASSERT_EQ(Run({in.string(), "--max", "30", "--power", "0.95"}), 0);
  const std::string count = std::to_string(*n) + " harmonics";
  EXPECT_NE(out_.str().find("0.95 without the first harmonic: " + count +
                            " for the median outline, " + count + " for every outline\n"),
            std::string::npos)
      << out_.str();
  // This part relies on the blob needing more than 2 harmonics to reach 0.95.
  ASSERT_EQ(Run({in.string(), "--max", "2", "--power", "0.95"}), 0);
  EXPECT_NE(out_.str().find("not reached within 2 harmonics for the median outline"),
            std::string::npos);
}

TEST_F(HarmonicsCommand, TheMedianOfAnEvenCountIsTheMeanOfTheMiddleTwo) {
  // Four outlines of different shapes, so that at every count the middle
  // two values differ and neither of them is the median.
  const std::vector<std::vector<std::int16_t>> chains = {
      ChainRuns({{0, 40}, {2, 10}, {4, 40}, {6, 10}}),
      ChainRuns({{0, 30}, {2, 10}, {4, 15}, {2, 20}, {4, 15}, {6, 30}}),
      ChainRuns({{0, 20}, {1, 10}, {3, 10}, {4, 20}, {5, 10}, {7, 10}}), test_chains::kBlob};
  constexpr int kCounts = 4;
  std::vector<ChainRecord> records;
  std::vector<HarmonicFit> fits;
  for (const auto& chain : chains) {
    records.push_back(TestObject("o" + std::to_string(records.size() + 1), chain));
    fits.push_back(*FitHarmonics(chain, kCounts));
  }
  ASSERT_EQ(Run({WriteChains(records).string(), "--max", std::to_string(kCounts)}), 0)
      << err_.str();

  // The printed rows after the heading, each split into its numbers.
  std::istringstream table(out_.str());
  std::string line;
  // Stops once the heading has been read, so the next line taken is the row for n = 1.
  while (std::getline(table, line) && line.find("median power") == std::string::npos) {
  }
  for (int n = 1; n <= kCounts; ++n) {
    SCOPED_TRACE("n = " + std::to_string(n));
    ASSERT_TRUE(std::getline(table, line));
    std::istringstream fields(line);
    std::vector<double> printed;
    for (std::string field; fields >> field;) printed.push_back(ParseStrtod(field));
    ASSERT_EQ(printed.size(), 5u) << line;
    EXPECT_EQ(printed[0], n);
    const struct {
      std::vector<double> HarmonicFit::*field;
      std::size_t column;
      double half;  // half a unit of the printed last decimal
    } columns[] = {{&HarmonicFit::powerShare, 1, 0.5e-6},
                   {&HarmonicFit::powerShareWithoutFirst, 2, 0.5e-6},
                   {&HarmonicFit::meanError, 3, 0.5e-4}};
    for (const auto& c : columns) {
      std::vector<double> values;
      for (const HarmonicFit& fit : fits) values.push_back((fit.*c.field)[n - 1]);
      std::sort(values.begin(), values.end());
      // At n = 1 the share without the first harmonic has no harmonic to count yet, so the
      // outlines need not differ there.
      if (n > 1 || c.column != 2) {
        // The middle values must lie more than 8 half units apart, which puts their mean more than
        // 4 half units from either. The check below allows about one, so printing either middle
        // value in place of the mean would fail.
        ASSERT_GT(values[2] - values[1], 8 * c.half) << c.column;
      }
      // The tiny extra factor leaves room for floating-point error when rounding moved the printed
      // value by a full half unit.
      EXPECT_NEAR(printed[c.column], (values[1] + values[2]) / 2, c.half * (1 + 1e-9)) << c.column;
    }
  }
}

TEST_F(HarmonicsCommand, Refusals) {
  const fs::path in = WriteChains({TestObject("blob", test_chains::kBlob)});
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  // Status 2 stands for a mistake in the arguments and 1 for a file that cannot be used. The last
  // case names the input as the CSV too: its arguments parse and the fit is done, so the refusal
  // comes from writing the table, with status 1.
  const Case cases[] = {
      {{}, 2, "one chain code file is needed"},
      {{in.string(), "--power", "1.5"}, 2, "--power must be a number from 0 to 1, not \"1.5\""},
      {{in.string(), "--power", "0.9x"}, 2, "--power must be a number"},
      {{in.string(), "--max", "0"}, 2, "--max must be a whole number from 1 to 99"},
      {{(dir_ / "missing.chc").string()}, 1, "Can't open CHC file!"},
      {{dir_.string()}, 1, "Can't open CHC file! Please retry. (Is a directory)"},
      {{in.string(), "--csv", in.string()},
       1,
       ": an input file of the command; it is left as it is"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(Run(c.args), c.status);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
  }
}

TEST_F(HarmonicsCommand, EmptyChainIsReportedAndTheOthersFitted) {
  const fs::path in =
      WriteChains({TestObject("empty", {}), TestObject("blob", test_chains::kBlob)});
  // The status is 1 although a table is printed, because the empty record counts as skipped.
  EXPECT_EQ(Run({in.string(), "--max", "5"}), 1);
  EXPECT_NE(err_.str().find("record 1 (empty): ChainCode of empty is empty!"), std::string::npos)
      << err_.str();
  // The heading counts fitted outlines, so it says 1 for a file of two records.
  EXPECT_NE(out_.str().find("1 outline of "), std::string::npos);
}

}  // namespace
}  // namespace tellix
