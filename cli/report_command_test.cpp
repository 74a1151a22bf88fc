// The report command on result files written by the PCA library.
#include "cli/report_command.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "pca/test_displays.h"
#include "test_support/command_test.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using tellix::ReadWholeFile;
using test_results::Lines;

// Each test runs the command in the fixture's own folder. CommandTest supplies the result files,
// and the wrapper below binds RunReport to its Run.
class ReportCommand : public CommandTest {
 protected:
  int Run(const std::vector<std::string>& args) { return CommandTest::Run(RunReport, args); }

  // A result file of the library's own analysis of random outlines.
  fs::path Analysed(const std::string& name, bool correlation = false) {
    // 30 objects of 4 harmonics have 4 * 4 = 16 coefficients each. The first-harmonic flags leave
    // out three of them, so the analysis has 13 components, the number behind the line counts in
    // the tests below.
    const fs::path nef = WriteNef("leaves.nef", 4, test_results::RandomObjects(30, 4, 9));
    const fs::path result = Path(name);
    EXPECT_EQ(Analyse(nef, result, 4, FirstHarmonicFlags(4), correlation), 0);
    return result;
  }
};

TEST_F(ReportCommand, WritesTheDialogsDefaultBlocksWithTheAbsoluteResultPath) {
  const fs::path result = Analysed("leaves.pcr"), report = Path("leaves.txt");
  const fs::path before = fs::current_path();
  // The relative output name must land in the folder where `report` is looked for, so the current
  // folder is changed for this one run.
  fs::current_path(Path(""));
  // Made absolute as a file dialog names it, without "." or "..".
  fs::create_directory("sub");
  // The status is kept and checked only after the current folder is restored: a failed ASSERT
  // returns at once and would leave later tests in the wrong folder.
  const int status = Run({"./sub/../leaves.pcr", "-o", "leaves.txt"});
  fs::current_path(before);
  ASSERT_EQ(status, 0) << err_.str();
  EXPECT_EQ(out_.str(), "tellix report: ./sub/../leaves.pcr -> leaves.txt\n");
  const auto lines = Lines(report);
  EXPECT_EQ(lines[2], "Results File : " + result.string());
  EXPECT_EQ(lines[17], "[Mean of Coefficients]");
  EXPECT_EQ(lines[25], "[Std of Coefficients]");
  EXPECT_EQ(lines[33], "[Eigenvalue and Proportion]");
  EXPECT_EQ(lines.size(), 33u + 2 + 14 + 1 + 2);  // 13 components and the header row
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines.end()[-2].substr(0, 18), "\tTotal Variance :\t");

  // The same file gives the same bytes.
  ASSERT_EQ(Run({result.string(), "-o", Path("again.txt").string()}), 0);
  // The second run starts from another current folder and names the file by its absolute path, so
  // equal bytes also show that the path is resolved before it is written.
  EXPECT_EQ(ReadWholeFile(Path("again.txt")), ReadWholeFile(report));
}

TEST_F(ReportCommand, WritesTheChosenBlocks) {
  const fs::path result = Analysed("leaves.pcr"), report = Path("leaves.txt");
  ASSERT_EQ(Run({result.string(), "-o", report.string(), "--blocks", "eigenvectors,info"}), 0)
      << err_.str();
  const auto lines = Lines(report);
  // The 13 coefficients are set five to a band, as 5 + 5 + 3, and each of the three bands has a
  // header row and 13 rows.
  ASSERT_EQ(lines.size(), 17u + 2 + 14 * 3 + 2);
  EXPECT_EQ(lines[17], "[Eigenvectors]");
  EXPECT_EQ(lines[19], "\td1\ta2\tb2\tc2\td2");
}

TEST_F(ReportCommand, RefusesBadArgumentsAndDamagedFiles) {
  const fs::path result = Analysed("leaves.pcr");
  const fs::path correlation = Analysed("correlation.pcr", true);
  // Renaming the header keeps the number of lines, so the line number counted from the intact file
  // below holds for the damaged one too.
  const fs::path damaged =
      WriteFile("damaged.pcr",
                test_results::Replaced(ReadWholeFile(result), "[EIGEN VALUE]", "[EIGEN VALUES]"));
  const std::string out = Path("out.txt").string(), r = result.string();
  // The search for the header ends after the file's last line.
  const std::string text = ReadWholeFile(result);
  // A file of N newline-ended lines ends on line N + 1, the place the message names.
  const std::string end = std::to_string(1 + std::count(text.begin(), text.end(), '\n'));
  const struct {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string message;
  } cases[] = {
      {"no -o", {r}, 2, "tellix report: one PCA result file and -o OUT.txt are needed\n"},
      {"unknown block",
       {r, "-o", out, "--blocks", "info,means"},
       2,
       "tellix report: --blocks takes info, mean, std, matrix, eigenvalues and eigenvectors, "
       "not \"means\"\n"},
      {"damaged",
       {damaged.string(), "-o", out},
       1,
       "tellix report: The PCA result file " + damaged.string() +
           " cannot be read whole: line " + end +
           ": expected a line \"[EIGEN VALUE]\", not the end of the file.\n"},
      {"std of a correlation result",
       {correlation.string(), "-o", out, "--blocks", "std"},
       1,
       "tellix report: " + correlation.string() +
           " is a correlation result, which has no standard deviations to report\n"},
      {"onto its input",
       {r, "-o", r},
       1,
       "tellix report: " + r + ": an input file of the command; it is left as it is\n"},
  };
  // The loop must come before the successful run below, which creates `out`: every case expects
  // that file to be absent. Only the start of the messages is compared, since usage lines may
  // follow a status 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(c.args), c.status);
    EXPECT_EQ(err_.str().substr(0, c.message.size()), c.message);
    EXPECT_FALSE(fs::exists(out));
  }
  // A correlation result's default report leaves out the Std block.
  ASSERT_EQ(Run({correlation.string(), "-o", out}), 0) << err_.str();
  // The same block asked for by name is refused above; as a default it is dropped quietly.
  EXPECT_EQ(ReadWholeFile(out).find("[Std of Coefficients]"), std::string::npos);
}

}  // namespace
}  // namespace tellix
