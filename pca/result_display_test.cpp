/*
 * Checks how the text of a PCA result becomes the grids and strings of a ResultDisplay, and what
 * the reader reports when that text is damaged. Most tests build a result with SizedResult, turn
 * it into file text with Written, change it with Replaced where needed, and read it through
 * Displayed or ReadResultDisplay; one runs Analyse on a NEF file and reads the file that came out.
 * Cells are compared as exact strings, so padding, signs and exponent digits are part of the
 * check. Row and Column take one line of cells, heading included, out of a grid.
 */
#include "pca/result_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "pca/effective_components.h"
#include "pca/test_displays.h"
#include "test_support/result_fixtures.h"

namespace tellix {
namespace {

using test_displays::Displayed;
using test_displays::SizedResult;
using test_displays::Written;
using test_results::Replaced;

// Column 0 is kept, so the first cell is the row's own name, or the empty corner for row 0.
std::vector<std::string> Row(const TextGrid& grid, int row) {
  std::vector<std::string> cells;
  for (int column = 0; column < grid.columns(); ++column) cells.push_back(grid.at(row, column));
  return cells;
}

std::vector<std::string> Column(const TextGrid& grid, int column) {
  std::vector<std::string> cells;
  for (int row = 0; row < grid.rows(); ++row) cells.push_back(grid.at(row, column));
  return cells;
}

// Number cells are 14 characters wide with a three-digit exponent, and a blank stands where a
// minus sign would. The total variance has no such blank.
TEST(ResultDisplay, ShowsACovarianceResult) {
  // N = 2, a1, b1, c1 constant: P = 5, d1 a2 b2 c2 d2.
  const ResultDisplay d = Displayed(Written(SizedResult(2)));
  const ResultInformation& info = d.info;
  EXPECT_EQ(info.resultsFile, "/data/leaves.pcr");
  EXPECT_EQ(info.nefFile, "/data/leaf shapes/ängste.nef");
  EXPECT_EQ(info.title, "");
  EXPECT_EQ(info.dateTime, "2026-12-20 10:00:00");
  EXPECT_EQ(info.method, "Covariance");
  EXPECT_EQ(info.dataCount, "24");
  EXPECT_EQ(info.harmonics, "2");
  EXPECT_EQ(info.analysedHarmonics, "2");
  EXPECT_EQ(info.constants, "a1 b1 c1 ");
  EXPECT_EQ(info.components, "5");
  EXPECT_EQ(info.effectiveComponents, "2");
  EXPECT_TRUE(d.covariance);
  EXPECT_EQ(d.effectiveCount, 2);
  EXPECT_EQ(std::string(MatrixCaption(d.covariance)), "Variance-Covariance Matrix");

  using Cells = std::vector<std::string>;
  EXPECT_EQ(d.mean.rows(), 3);
  EXPECT_EQ(Row(d.mean, 0),
            (Cells{"", "a             ", "b             ", "c             ", "d             "}));
  EXPECT_EQ(Row(d.mean, 1),
            (Cells{"1", "-8.750000E-001", "-7.500000E-001", "-6.250000E-001", "-5.000000E-001"}));
  EXPECT_EQ(Row(d.std, 0), Row(d.mean, 0));
  // A deviation is the square root of the variance on the matrix diagonal: b2 has 3.000000 at (3,
  // 3) of the matrix and 1.732051 here. Constant coefficients have no row in the matrix, so their
  // cells carry a word padded to the same width.
  EXPECT_EQ(Row(d.std, 1),
            (Cells{"1", "Constant      ", "Constant      ", "Constant      ", " 1.000000E+000"}));
  EXPECT_EQ(Row(d.std, 2),
            (Cells{"2", " 1.414214E+000", " 1.732051E+000", " 2.000000E+000", " 2.236068E+000"}));

  const Cells names = {"", "d1", "a2", "b2", "c2", "d2"};
  EXPECT_EQ(Row(d.matrix, 0), names);
  EXPECT_EQ(Column(d.matrix, 0), names);
  EXPECT_EQ(d.matrix.at(3, 3), " 3.000000E+000");
  EXPECT_EQ(d.matrix.at(3, 4), " 5.000000E-001");

  // The last heading is the share a component must exceed, 1/P, here 20%. The eigenvalues sum to
  // 2.283333, so Prin1 holds 1 / 2.283333 = 43.7956% and Prin2 21.8978%, both starred. Prin3 with
  // 14.5985% is not, which gives the effective count of 2.
  EXPECT_EQ(Row(d.eigenvalues, 0),
            (Cells{"", "Eigenvalue", "Proportion(%)", "Cumulative(%)", "> 1/5"}));
  EXPECT_EQ(Row(d.eigenvalues, 1),
            (Cells{"Prin1", " 1.000000E+000", "       43.7956", "       43.7956", "*"}));
  EXPECT_EQ(Row(d.eigenvalues, 2),
            (Cells{"Prin2", " 5.000000E-001", "       21.8978", "       65.6934", "*"}));
  // 1/3 counts as its seven shown digits, 3.333333E-001.
  EXPECT_EQ(Row(d.eigenvalues, 3),
            (Cells{"Prin3", " 3.333333E-001", "       14.5985", "       80.2920", ""}));
  EXPECT_EQ(Row(d.eigenvalues, 5),
            (Cells{"Prin5", " 2.000000E-001", "        8.7591", "      100.0000", ""}));
  EXPECT_EQ(d.totalVariance, "2.283333E+000");

  EXPECT_EQ(Row(d.eigenvectors, 0), names);
  EXPECT_EQ(Column(d.eigenvectors, 0), (Cells{"", "Prin1", "Prin2", "Prin3", "Prin4", "Prin5"}));
  // Rows are components and columns are coefficients, so these two cells are the entries of Prin2
  // for a2 and b2.
  EXPECT_EQ(d.eigenvectors.at(2, 2), " 1.000000E+000");
  EXPECT_EQ(d.eigenvectors.at(2, 3), " 0.000000E+000");
}

TEST(ResultDisplay, ACorrelationResultNamesItsMatrixSo) {
  const ResultDisplay d = Displayed(Written(SizedResult(2, false)));
  EXPECT_FALSE(d.covariance);
  EXPECT_EQ(d.info.method, "Correlation");
  EXPECT_EQ(std::string(MatrixCaption(d.covariance)), "Correlation Matrix");
  EXPECT_EQ(d.matrix.at(1, 1), " 1.000000E+000");
}

using AnalysedResult = test_results::ResultFiles;

// Of 4 x 20 = 80 coefficients, a1, b1 and c1 are left out, so P is 77 and the heading makes each
// square grid 78 wide. The mean grid has one row per harmonic, 20 + 1.
TEST_F(AnalysedResult, TwentyHarmonicsGiveGridsOf78) {
  const auto nef = WriteNef("leaves.nef", 20, test_results::RandomObjects(90, 20, 3));
  ASSERT_EQ(Analyse(nef, Path("leaves.pcr"), 20, FirstHarmonicFlags(20)), 0);
  ResultDisplay d;
  const Status read = ReadResultDisplay(Path("leaves.pcr"), "leaves.pcr", d);
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_EQ(d.size, 77);
  for (const TextGrid* grid : {&d.matrix, &d.eigenvectors}) {
    EXPECT_EQ(grid->rows(), 78);
    EXPECT_EQ(grid->columns(), 78);
    EXPECT_EQ(grid->at(0, 1), "d1");
    EXPECT_EQ(grid->at(0, 77), "d20");
    EXPECT_EQ(grid->at(77, 77).size(), 14u);
  }
  EXPECT_EQ(d.eigenvalues.rows(), 78);
  EXPECT_EQ(d.mean.rows(), 21);
  EXPECT_EQ(d.eigenvalues.at(77, 3), "      100.0000");
  // The count can be recomputed from the shown strings because EffectiveCount judges on seven
  // significant digits, which is just what a cell holds.
  std::vector<double> values;
  for (int i = 1; i <= 77; ++i) values.push_back(std::stod(d.eigenvalues.at(i, 1)));
  EXPECT_EQ(d.effectiveCount, EffectiveCount(values));
  EXPECT_GT(d.effectiveCount, 0);
}

// Four eigenvalues of 2.5 sum to 10, so each share is 25%, equal to 1/4. A star needs a share
// above the threshold, so a tie gives none.
TEST(ResultDisplay, EqualEigenvaluesMarkNoComponent) {
  PcaResult r = SizedResult(1, true, false);  // P = 4
  r.eigenvalues.assign(4, 2.5);
  const ResultDisplay d = Displayed(Written(r));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(d.eigenvalues.at(i, 2), "       25.0000");
    EXPECT_EQ(d.eigenvalues.at(i, 4), "");
  }
  EXPECT_EQ(d.effectiveCount, 0);
  EXPECT_EQ(d.info.effectiveComponents, "0");
  EXPECT_EQ(d.info.constants, "");
}

// One object is filled first from 3 harmonics (P = 9) and then from 1 (P = 4). Rows left over from
// the larger result would show in the sizes, and a1 is constant only in the first file.
TEST(ResultDisplay, ASecondReadTakesTheNewSizes) {
  std::istringstream large(Written(SizedResult(3))), small(Written(SizedResult(1, true, false)));
  ResultDisplay d;
  ASSERT_TRUE(ReadResultDisplay(large, "x", d).ok());
  ASSERT_TRUE(ReadResultDisplay(small, "y", d).ok());
  EXPECT_EQ(d.mean.rows(), 2);
  EXPECT_EQ(d.matrix.rows(), 5);
  EXPECT_EQ(d.eigenvectors.columns(), 5);
  EXPECT_EQ(d.std.at(1, 1), " 1.000000E+000");  // no constant left from the first file
}

TEST(ResultDisplay, ToleratesLineEndsAndExtraLines) {
  const std::string text = Written(SizedResult(2));
  std::string lf = text;
  // Each pass drops the CR of one CR LF pair, until find meets no more.
  for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  const ResultDisplay expected = Displayed(text);
  for (const std::string& variant :
       {lf, Replaced(text, "[EIGEN VALUE]", "a comment\r\n[EIGEN VALUE]"), text + "\r\nmore\r\n"}) {
    const ResultDisplay d = Displayed(variant);
    // These sections come last, so equal rows mean the reader got through all the sections before
    // them as well.
    EXPECT_EQ(Row(d.eigenvalues, 2), Row(expected.eigenvalues, 2));
    EXPECT_EQ(Row(d.eigenvectors, 5), Row(expected.eigenvectors, 5));
  }
}

// The line of the first line of `text` that begins with `start`, counted
// from 1, and the line of its end.
std::string LineOf(const std::string& text, const std::string& start, int after = 0) {
  const std::size_t at = text.find("\n" + start);
  EXPECT_NE(at, std::string::npos) << start;
  return std::to_string(
      2 + after + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// A text ending in a line break counts the empty line after it, where the reader reports the end
// of the file: "a\r\n" gives 2.
std::string LastLine(const std::string& text) {
  return std::to_string(1 + std::count(text.begin(), text.end(), '\n'));
}

TEST(ResultDisplay, NamesTheLineOfWhatIsWrongAndKeepsWhatWasRead) {
  const std::string text = Written(SizedResult(2));
  const std::string noMeans = Replaced(text, "[COEFFICIENTS MEAN]", "[MEANS]");
  const std::string word = Replaced(text, "-0.5\r\n", "x\r\n");
  const std::string otherMatrix = Replaced(text, "[COVARIANCE MATRIX]", "[CORRELATION MATRIX]");
  const std::string noValues = Replaced(text, "[EIGEN VALUE]", "[EIGENVALUES]");
  // The text ends with the last row's line break and an empty line, four characters in all, so
  // cutting twelve also takes away part of the numbers.
  const std::string cutVectors = text.substr(0, text.size() - 12);
  // Four flags of 1 remain against P = 5. Each flag is valid in itself, so the mismatch shows only
  // once all are counted; the flag of 2 below fails on its own line.
  const std::string unmarked = Replaced(text, "1 1 1 1\r\n", "1 1 1 0\r\n");
  const std::string flagOf2 = Replaced(text, "1 1 1 1\r\n", "1 2 1 1\r\n");
  // meansRead is true where the damage lies behind the means, so that their grid must already be
  // filled.
  const struct {
    const char* what;
    std::string text;
    std::string problem;
    bool meansRead;
  } cases[] = {
      {"empty", "", "line 1: expected the line \"[DATA INFORMATION]\" first", false},
      {"lines before the header", "\r\n" + text,
       "line 1: expected the line \"[DATA INFORMATION]\" first", false},
      {"cut in the information", text.substr(0, 60),
       "line " + LastLine(text.substr(0, 60)) +
           ": expected the 27 lines of \"[DATA INFORMATION]\", not the end of the file",
       false},
      {"N not an integer", Replaced(text, "NumHarm\r\n2", "NumHarm\r\n2x"),
       "line 13: expected an integer", false},
      {"a constant flag not an integer", Replaced(text, "ConstD1\r\n0", "ConstD1\r\n"),
       "line 27: expected an integer", false},
      {"P above 4N",
       Replaced(text, "AnalSize\r\n5\r\nNumPrinComp\r\n5", "AnalSize\r\n9\r\nNumPrinComp\r\n9"),
       "line 17: expected the number of analysed coefficients, 1 ... 4 x 2", false},
      {"components other than P", Replaced(text, "NumPrinComp\r\n5", "NumPrinComp\r\n4"),
       "line 19: expected the number of principal components, equal to the 5 analysed "
       "coefficients",
       false},
      {"no object analysed", Replaced(text, "NumData\r\n24", "NumData\r\n0"),
       "line 11: expected the number of objects analysed, a whole number of at least 1", false},
      {"an object count that is no integer", Replaced(text, "NumData\r\n", "NumData\r\nx"),
       "line 11: expected an integer", false},
      {"flags not marking P", unmarked,
       // named by the first line of the flags
       "line " + LineOf(unmarked, "[ANALYZED", 1) +
           ": expected coefficient flags that mark the 5 analysed coefficients",
       false},
      {"a flag of 2", flagOf2,
       "line " + LineOf(flagOf2, "1 2 1 1") +
           ": expected a flag of -1, 0 or 1 in \"[ANALYZED COEFFICIENTS]\"",
       false},
      {"no means", noMeans,
       "line " + LastLine(noMeans) +
           ": expected a line \"[COEFFICIENTS MEAN]\", not the end of the file",
       false},
      {"a word among the means", word,
       "line " + LineOf(word, "[COEFFICIENTS MEAN]", 1) +
           ": expected a number in \"[COEFFICIENTS MEAN]\"",
       false},
      {"no matrix of the method", otherMatrix,
       "line " + LastLine(otherMatrix) +
           ": expected a line \"[COVARIANCE MATRIX]\", not the end of the file",
       true},
      {"no eigenvalues", noValues,
       "line " + LastLine(noValues) +
           ": expected a line \"[EIGEN VALUE]\", not the end of the file",
       true},
      {"eigenvectors cut short", cutVectors,
       "line " + LastLine(cutVectors) +
           ": expected a number in \"[EIGEN VECTOR]\", not the end of the file",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::istringstream in(c.text);
    ResultDisplay d;
    const Status read = ReadResultDisplay(in, "r.pcr", d);
    EXPECT_EQ(read.code(), StatusCode::Damaged);
    EXPECT_EQ(read.message(), c.problem);
    // The caller's file name is there even when the text is empty.
    EXPECT_EQ(d.info.resultsFile, "r.pcr");
    // The row count is tested first, so the cell is asked for only in a filled grid. It is a2, the
    // fifth mean, -0.375, which stands on the second line of the means.
    EXPECT_EQ(d.mean.rows() == 3 && d.mean.at(2, 1) == "-3.750000E-001", c.meansRead);
  }
  EXPECT_EQ(DamagedResultMessage("/data/x.pcr", "line 9: expected an integer"),
            "The PCA result file /data/x.pcr cannot be read whole: line 9: expected an integer.");
}

TEST(ResultDisplay, AHugeClaimedSizeCostsOnlyWhatTheFileHolds) {
  std::string text = Written(SizedResult(2));
  // N = 500000000 claims 2,000,000,000 flags where the file holds eight. Reading them one by one
  // ends at the next header, whereas room reserved for all of them as 4-byte integers would take 8
  // GB.
  text = Replaced(text, "NumHarm\r\n2", "NumHarm\r\n500000000");
  std::istringstream in(text);
  ResultDisplay d;
  EXPECT_EQ(ReadResultDisplay(in, "r.pcr", d).message(),
            // The flags run on into the next header.
            "line " + LineOf(text, "[COEFFICIENTS MEAN]") +
                ": expected a flag of -1, 0 or 1 in \"[ANALYZED COEFFICIENTS]\"");
}

// Failing to open has its own status code, apart from Damaged, and its message names no line.
TEST(ResultDisplay, AMissingFileCannotBeOpened) {
  ResultDisplay d;
  const Status read = ReadResultDisplay(std::filesystem::path("/nonexistent/x.pcr"), "x", d);
  EXPECT_EQ(read.code(), StatusCode::CannotOpen);
  EXPECT_EQ(read.message(), "it cannot be opened");
}

}  // namespace
}  // namespace tellix
