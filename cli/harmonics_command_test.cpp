#include "cli/harmonics_command.h"

#include <gtest/gtest.h>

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
  int Run(const std::vector<std::string>& args) { return CommandTest::Run(RunHarmonics, args); }
};

TEST_F(HarmonicsCommand, TableCountAndCsvOfEveryOutline) {
  std::vector<std::int16_t> square;
  for (std::int16_t code : {0, 2, 4, 6}) square.insert(square.end(), 40, code);
  const fs::path in =
      WriteChains({TestObject("a\"quoted\",name", square), TestObject("blob", test_chains::kBlob)});
  const fs::path csv = dir_ / "fit.csv";
  ASSERT_EQ(Run({in.string(), "--max", "12", "--power", "0.9", "--csv", csv.string()}), 0)
      << err_.str();
  const std::string out = out_.str();
  EXPECT_EQ(out.rfind("tellix harmonics: 2 outlines of " + in.string() + "\n", 0), 0u) << out;
  EXPECT_NE(out.find("\n  12 "), std::string::npos) << out;
  EXPECT_EQ(out.find("\n  13 "), std::string::npos) << out;
  EXPECT_NE(out.find("power 0.9 without the first harmonic: "), std::string::npos) << out;

  const auto rows = ReadCsvTable(csv);
  ASSERT_EQ(rows.size(), 1u + 2 * 12);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"name", "harmonics", "power", "power_without_first",
                                               "mean_error", "max_error"}));
  EXPECT_EQ(rows[1][0], "a\"quoted\",name");
  EXPECT_EQ(rows[13][0], "blob");
  const auto fit = FitHarmonics(test_chains::kBlob, 12);
  ASSERT_TRUE(fit);
  for (int n = 1; n <= 12; ++n) {
    const auto& row = rows[12 + n];
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[1], std::to_string(n));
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
  ASSERT_TRUE(n && *n > 1);
  ASSERT_EQ(Run({in.string(), "--max", "30", "--power", "0.95"}), 0);
  const std::string count = std::to_string(*n) + " harmonics";
  EXPECT_NE(out_.str().find("0.95 without the first harmonic: " + count +
                            " for the median outline, " + count + " for every outline\n"),
            std::string::npos)
      << out_.str();
  ASSERT_EQ(Run({in.string(), "--max", "2", "--power", "0.95"}), 0);
  EXPECT_NE(out_.str().find("not reached within 2 harmonics for the median outline"),
            std::string::npos);
}

TEST_F(HarmonicsCommand, Refusals) {
  const fs::path in = WriteChains({TestObject("blob", test_chains::kBlob)});
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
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
  EXPECT_EQ(Run({in.string(), "--max", "5"}), 1);
  EXPECT_NE(err_.str().find("record 1 (empty): ChainCode of empty is empty!"), std::string::npos)
      << err_.str();
  EXPECT_NE(out_.str().find("1 outline of "), std::string::npos);
}

}  // namespace
}  // namespace tellix
