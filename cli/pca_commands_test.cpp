// The pca, scores and contours commands, on files made by the efa command
// and by each other.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>

#include "cli/contours_command.h"
#include "cli/efa_command.h"
#include "cli/pca_command.h"
#include "cli/scores_command.h"
#include "cli/testing/refused_command.h"
#include "pca/principal_axes.h"
#include "test_support/command_test.h"
#include "test_support/sample_paths.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Fixture for the command tests: Run calls a command and leaves what it wrote in out_ and err_,
// which the tests then compare. temp_ is set up as a member, so it is in place before a test body
// starts its first command.
class PcaCommands : public CommandTest {
 protected:
  // The sample outlines as the efa command writes them.
  fs::path SampleNef() {
    const fs::path nef = Path("leaves.nef");
    // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in functions
    // returning void.
    EXPECT_EQ(Run(RunEfa, {SampleChains().string(), "-o", nef.string()}), 0) << err_.str();
    return nef;
  }

  // Every temporary folder of the commands goes here, so that the tests
  // see what they leave behind.
  const fs::path temp_ = PrivateTemp();
};

// Takes the sample through efa, pca, scores and contours, each later command reading files of the
// earlier ones, and checks summaries and file shapes against counts worked out from one another.
TEST_F(PcaCommands, WholePipelineOnTheSample) {
  const fs::path nef = SampleNef(), result = Path("leaves.pcr");
  const fs::path score = Path("leaves.pcs"), pcc = Path("leaves.pcc");
  ASSERT_EQ(Run(RunPca, {nef.string(), "-o", result.string()}), 0) << err_.str();
  // 20 harmonics of 4 coefficients are 80; less the constant a1, b1 and c1, 77 are analysed.
  EXPECT_EQ(out_.str(), "tellix pca: 24 objects of " + nef.string() + " -> " + result.string() +
                            " (covariance of 77 coefficients, harmonics 1 to 20 of 20)\n");
  EXPECT_TRUE(fs::is_empty(temp_)) << "the request file and its folder are removed";
  const auto lines = test_results::Lines(result);
  EXPECT_EQ(lines[2], fs::absolute(nef).string());
  EXPECT_EQ(lines[28], "-1 -1 -1 1");

  // The default count is the effective count: shares above 1 / P.
  const PrincipalAxes axes = test_results::Axes(result);
  // The eigenvalues are divided by their total to get shares; 1 / 77 is about 0.013, so a
  // component with 2% of the total counts and one with 1% does not.
  double total = 0;
  for (double value : axes.eigenvalues) total += value;
  int effective = 0;
  for (double value : axes.eigenvalues) effective += value / total > 1.0 / 77;
  ASSERT_GT(effective, 1);
  // The default is capped at 20 components. The text is reused below for the summary, the last
  // score column and the contour file's first line.
  const std::string c = std::to_string(std::min(effective, 20));

  ASSERT_EQ(Run(RunScores, {nef.string(), result.string(), "-o", score.string()}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "tellix scores: " + nef.string() + " on " + c + " components of " +
                            result.string() + " -> " + score.string() + "\n");
  const auto scores = test_results::Lines(score);
  EXPECT_EQ(scores.size(), 25u);
  EXPECT_EQ(scores[0].substr(scores[0].rfind('\t')), "\tPC" + c);

  ASSERT_EQ(Run(RunContours, {result.string(), "-o", pcc.string()}), 0) << err_.str();
  const auto contours = test_results::Lines(pcc);
  EXPECT_EQ(contours[0], c + " 20");
  // After the heading line each component takes 64 lines; with all 77 components, as asked for
  // next, that makes 4929 lines.
  EXPECT_EQ(contours.size(), 1 + std::stoul(c) * 64);

  ASSERT_EQ(Run(RunContours, {result.string(), "-o", pcc.string(), "--components", "77"}), 0);
  EXPECT_EQ(test_results::Lines(pcc).size(), 1u + 77 * 64);
}

// Runs the commands twice on one NEF file, the second time in a locale that writes decimals with a
// comma, and expects equal files. Sharing the NEF file matters, as its path is part of the result
// file.
TEST_F(PcaCommands, FilesDoNotDependOnTheProcessLocale) {
  const fs::path nef = SampleNef();
  auto pipeline = [&](const std::string& name) {
    const std::string stem = Path(name).string();
    EXPECT_EQ(Run(RunPca, {nef.string(), "-o", stem + ".pcr"}), 0) << err_.str();
    EXPECT_EQ(Run(RunScores, {nef.string(), stem + ".pcr", "-o", stem + ".pcs"}), 0);
    EXPECT_EQ(Run(RunContours, {stem + ".pcr", "-o", stem + ".pcc"}), 0);
    auto result = test_results::Lines(stem + ".pcr");
    result[4] = "";  // the time of the run
    return std::make_tuple(result, ReadWholeFile(stem + ".pcs"), ReadWholeFile(stem + ".pcc"));
  };
  const auto plain = pipeline("c");
  // setlocale returns null and leaves the locale alone when it cannot set the one named, so
  // skipping here needs no reset.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not generated";
  const auto comma = pipeline("de");
  // Set back before the comparison, so that later tests in this process do not run with the comma.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(comma, plain);
}

// Three harmonics of b and d are six coefficients; b1 is constant, which leaves the 5 expected
// below.
TEST_F(PcaCommands, ChosenHarmonicsLettersAndMethod) {
  const fs::path nef = SampleNef(), result = Path("bd.pcr");
  ASSERT_EQ(Run(RunPca, {nef.string(), "-o", result.string(), "--harmonics", "3", "--coefficients",
                         "bd", "--correlation"}),
            0)
      << err_.str();
  const auto lines = test_results::Lines(result);
  EXPECT_EQ(lines[8], "Correlation");
  EXPECT_EQ(lines[14], "3");
  EXPECT_EQ(lines[16], "5");
  // The flag lines run from 28 for harmonic 1 to 47 for harmonic 20. Harmonic 1 keeps -1 for its
  // constants whether or not their letter was chosen, harmonic 2 shows b and d alone, and
  // harmonics 4 and 20, past the three asked for, are all 0.
  EXPECT_EQ(lines[28], "-1 -1 -1 1");
  EXPECT_EQ(lines[29], "0 1 0 1");
  EXPECT_EQ(lines[31], "0 0 0 0");
  EXPECT_EQ(lines[47], "0 0 0 0");
  EXPECT_EQ(lines[69], "[CORRELATION MATRIX]");
}

TEST_F(PcaCommands, NefWithoutHeaderIsReadWithTheProgramsDefaults) {
  // No "#" lines: N = 20 and a1, b1, c1 constant, as the program assumes.
  const std::string text = ReadWholeFile(SampleNef());
  // The first record's name starts with "sample_", so cutting the text there drops the header
  // lines.
  const fs::path bare = WriteFile("bare.nef", text.substr(text.find("sample_")));
  const fs::path result = Path("bare.pcr");
  ASSERT_EQ(Run(RunPca, {bare.string(), "-o", result.string()}), 0) << err_.str();
  EXPECT_EQ(test_results::Axes(result).size, 77);
}

TEST_F(PcaCommands, BadArgumentsAndInputs) {
  const fs::path nef = SampleNef(), result = Path("leaves.pcr");
  ASSERT_EQ(Run(RunPca, {nef.string(), "-o", result.string()}), 0);
  const fs::path single = WriteNef("single.nef", 20, test_results::RandomObjects(1, 20, 1));
  // Only one dimension is changed, so the file is as the pca command wrote it up to that line and
  // the reader must notice the mismatch there.
  const fs::path damaged = WriteFile(
      "damaged.pcr", test_results::Replaced(ReadWholeFile(result), "[EIGEN VECTOR]\r\n77 77",
                                            "[EIGEN VECTOR]\r\n77 76"));
  const std::string out = Path("out").string(), r = result.string(), n = nef.string();
  // The dimensions stand on the line after the eigenvector header.
  const std::string resultText = ReadWholeFile(result);
  // With n line breaks before the header, the header is on line n + 1 and the dimensions on line n
  // + 2, counted from 1.
  const std::string dimensionsLine =
      std::to_string(2 + std::count(resultText.begin(),
                                    resultText.begin() + resultText.find("[EIGEN VECTOR]"), '\n'));
  // Names the same file with a "/./" in the path, so a check that only compared the path texts
  // would let it through.
  const std::string otherName = (result.parent_path() / "." / result.filename()).string();
  const std::string link = Path("link.pcs").string(), brokenName = Path("a\nb.pcr").string();
  fs::create_symlink(nef, link);
  const std::string nefText = ReadWholeFile(nef);
  // The message repeats the path as the user gave it, not the file it leads to, which the cases
  // with otherName and link show.
  const auto InputItself = [](const std::string& path) {
    return "tellix scores: " + path + ": an input file of the command; it is left as it is";
  };

  // Each case gives a title, the command, its arguments, the exit status and the expected message,
  // which may stop before the real message ends. --harmonics 0 gives status 2 while the arguments
  // are still being parsed, but 21 gives 1, as it takes the file's 20 to refuse it.
  const RefusedCommand cases[] = {
      {"pca without -o", RunPca, {n}, 2, "tellix pca: one NEF file and -o OUT.pcr are needed"},
      {"pca, unknown option", RunPca, {n, "-o", out, "--x"}, 2, "tellix pca: unknown option --x"},
      {"pca, letters",
       RunPca,
       {n, "-o", out, "--coefficients", "abx"},
       2,
       "tellix pca: --coefficients takes letters of abcd, not \"abx\""},
      {"pca, harmonics 0",
       RunPca,
       {n, "-o", out, "--harmonics", "0"},
       2,
       "tellix pca: --harmonics must be a whole number from 1 to 99"},
      {"pca, harmonics above N",
       RunPca,
       {n, "-o", out, "--harmonics", "21"},
       1,
       "tellix pca: " + n + ": --harmonics must be at most the file's 20"},
      {"pca, only constants",
       RunPca,
       {n, "-o", out, "--harmonics", "1", "--coefficients", "abc"},
       1,
       "tellix pca: " + n + ": no coefficient is left to analyse"},
      {"pca, no NEF file",
       RunPca,
       {Path("none.nef").string(), "-o", out},
       1,
       "tellix pca: " + Path("none.nef").string() + ": cannot open the NEF file"},
      {"pca, one object",
       RunPca,
       {single.string(), "-o", out},
       1,
       "tellix pca: " + out +
           ": Failed in calculating Principal Component: the NEF file holds fewer than two "
           "objects"},
      {"pca onto its input",
       RunPca,
       {n, "-o", n},
       1,
       "tellix pca: " + n +
           ": Failed in calculating Principal Component: the result file would replace the NEF "
           "file"},
      {"scores without result",
       RunScores,
       {n, "-o", out},
       2,
       "tellix scores: a NEF file, a PCA result file and -o OUT.pcs are needed"},
      {"scores, count above P",
       RunScores,
       {n, r, "-o", out, "--components", "78"},
       1,
       "tellix scores: --components must be a whole number from 1 to 77"},
      {"scores, damaged result",
       RunScores,
       {n, damaged.string(), "-o", out},
       1,
       "tellix scores: " + damaged.string() + ": line " + dimensionsLine +
           ": expected the dimensions of the eigenvector block, 77 77\n"},
      {"scores, no NEF file",
       RunScores,
       {Path("none.nef").string(), r, "-o", out},
       1,
       "tellix scores: " + Path("none.nef").string() + ": cannot open the file\n"},
      {"scores onto the NEF file", RunScores, {n, r, "-o", n}, 1, InputItself(n)},
      {"scores onto the result file", RunScores, {n, r, "-o", r}, 1, InputItself(r)},
      {"scores onto the result file by another name",
       RunScores,
       {n, r, "-o", otherName},
       1,
       InputItself(otherName)},
      {"scores onto the NEF file through a link",
       RunScores,
       {n, r, "-o", link},
       1,
       InputItself(link)},
      {"contours, count 0",
       RunContours,
       {r, "-o", out, "--components", "0"},
       1,
       "tellix contours: --components must be a whole number from 1 to 77"},
      {"contours onto the result",
       RunContours,
       {r, "-o", r},
       1,
       "tellix contours: " + r + ": an input file of the command; it is left as it is\n"},
      {"contours onto the result by another name",
       RunContours,
       {r, "-o", otherName},
       1,
       "tellix contours: " + otherName + ": an input file of the command; it is left as it is\n"},
      {"pca, a line break in the result's name",
       RunPca,
       {n, "-o", brokenName},
       1,
       "tellix pca: " + n + ": a path with a line break cannot be handed to the analysis"},
  };
  for (const auto& c : cases) ExpectRefused(c, out);
  EXPECT_TRUE(fs::is_empty(temp_));
  EXPECT_EQ(test_results::Axes(result).size, 77) << "the result file is left as it was";
  EXPECT_EQ(ReadWholeFile(nef), nefText) << "the NEF file is left as it was";
  EXPECT_FALSE(fs::exists(brokenName));
}

// A NEF file with a header and no records makes the score command fail although its output already
// exists, and the old text must survive.
TEST_F(PcaCommands, FailedScoresLeaveAnOldScoreFileAsItWas) {
  const fs::path nef = SampleNef(), result = Path("leaves.pcr");
  ASSERT_EQ(Run(RunPca, {nef.string(), "-o", result.string()}), 0);
  const fs::path score = WriteFile("old.pcs", "old scores\r\n");
  const fs::path onlyHeader = WriteFile("header.nef", "#CONST 1 1 1 0\r\n#HARMO 20\r\n");
  EXPECT_EQ(Run(RunScores, {onlyHeader.string(), result.string(), "-o", score.string()}), 1);
  EXPECT_EQ(ReadWholeFile(score), "old scores\r\n");
  // rfind with position 0 matches only at the start of the name, so old.pcs itself passes and only
  // names beginning with ".old.pcs" fail.
  for (const auto& entry : fs::directory_iterator(score.parent_path()))
    EXPECT_EQ(entry.path().filename().string().rfind(".old.pcs", 0), std::string::npos)
        << "no temporary file is left behind";
}

TEST_F(PcaCommands, AScoreFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
  // The full device takes no text, named or through a link; the classic file
  // comes from the score library, the standardised one from the command.
  const fs::path nef = SampleNef(), covariance = Path("leaves.pcr"),
                 correlation = Path("correlation.pcr");
  ASSERT_EQ(Run(RunPca, {nef.string(), "-o", covariance.string()}), 0) << err_.str();
  ASSERT_EQ(Run(RunPca, {nef.string(), "-o", correlation.string(), "--correlation"}), 0);
  // A folder of its own, so that the count at the end sees only what the commands left beside the
  // score file.
  fs::create_directory(Path("out"));
  const fs::path link = Path("out") / "full.pcs";
  fs::create_symlink("/dev/full", link);
  const struct {
    std::string output;
    fs::path result;
    std::vector<std::string> options;
  } cases[] = {{"/dev/full", covariance, {}},
               {link.string(), covariance, {}},
               {"/dev/full", correlation, {"--standardised"}},
               {link.string(), correlation, {"--standardised"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output + " " + c.result.filename().string());
    std::vector<std::string> args = {nef.string(), c.result.string(), "-o", c.output};
    args.insert(args.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(Run(RunScores, args), 1);
    EXPECT_EQ(err_.str(),
              "tellix scores: " + c.output + ": cannot write the file: No space left on device\n");
    EXPECT_EQ(out_.str(), "");
  }
  // The link itself must remain; replacing it with a regular file would change where the user's
  // name leads.
  EXPECT_EQ(fs::read_symlink(link), "/dev/full");

  // A disk that fills while the file is written: files held to 500 bytes.
  fs::remove(link);
  const fs::path old = WriteFile("out/old.pcs", "old scores\r\n");
  // Going past the file size limit raises SIGXFSZ, which ends the process by default; when it is
  // ignored, the write fails with EFBIG, the "File too large" expected below.
  const auto saved = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  rlimit held = limit;
  // Only the soft limit is lowered, as a process without privileges may raise it again up to the
  // hard limit but could not restore a lowered hard one.
  held.rlim_cur = 500;
  for (const auto& [result, options] :
       {std::pair{covariance, std::vector<std::string>{}},
        std::pair{correlation, std::vector<std::string>{"--standardised"}}}) {
    std::vector<std::string> args = {nef.string(), result.string(), "-o", old.string()};
    args.insert(args.end(), options.begin(), options.end());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &held), 0);
    // The status is kept and checked after the limit is lifted, because the limit holds for every
    // file the process writes, the test's own reports included.
    const int status = Run(RunScores, args);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err_.str(),
              "tellix scores: " + old.string() + ": cannot write the file: File too large\n");
  }
  std::signal(SIGXFSZ, saved);
  EXPECT_EQ(ReadWholeFile(old), "old scores\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("out")), fs::directory_iterator()), 1);
  EXPECT_TRUE(fs::is_empty(temp_));
}

}  // namespace
}  // namespace tellix
