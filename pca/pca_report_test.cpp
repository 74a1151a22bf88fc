/*
 * Checks the report by writing it to a string and comparing its lines. ReportLines runs
 * WritePcaReport and splits the text, and Only picks a single block so that its lines can be
 * counted from the start. One test compares a complete small report word for word; the others
 * check line counts, slice boundaries and the default choices. The displays come from PcaResult
 * values passed through Written and Displayed.
 */
#include "pca/pca_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "pca/test_displays.h"

namespace tellix {
namespace {

using test_displays::Displayed;
using test_displays::SizedResult;
using test_displays::Written;

// `start` moves to just past each CR LF, so after the loop it equals the text's size only if
// nothing follows the last line end.
std::vector<std::string> ReportLines(const ResultDisplay& display, const ReportChoices& choices) {
  std::ostringstream out;
  WritePcaReport(out, display, choices);
  const std::string text = out.str();
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
  return lines;
}

// Takes a pointer to a ReportChoices member and turns the other blocks off, including those on by
// default.
ReportChoices Only(bool ReportChoices::*block) {
  ReportChoices choices{false, false, false, false, false, false};
  choices.*block = true;
  return choices;
}

TEST(PcaReport, WritesEveryBlockFromTheDisplayedTexts) {
  // N = 1 with all four coefficients analysed: P = 4, a single last slice.
  const ResultDisplay display = Displayed(Written(SizedResult(1, true, false)));
  // The proportions follow from the eigenvalues 1, 1/2, 1/3 and 1/4: their sum is 2.083333, and 1
  // / 2.083333 is 48 %. Only Prin1 is above 1/4, hence the single star and the one effective
  // component. The deviations are the square roots of the matrix diagonal 1, 2, 3, 4.
  const std::vector<std::string> expected = {
      "[Analysis Information]",
      "",
      "Results File : /data/leaves.pcr",
      "Analyzed NEF File : /data/leaf shapes/ängste.nef",
      "Title of NEF File Data : ",
      "Analyzed Date : 2026-12-20 10:00:00",
      "Method of Analysis : Covariance",
      "Number of Data : 24",
      "Number of Harmonics : 1",
      "Number of Analyzed Harmonics : 1",
      "Constant Coefficient(s) : ",
      "Number of Principal Components : 4",
      "( = Number of Analyzed Coefficients (NAC) )",
      "Number of Effective Principal Components : 1",
      "( = Number of Principal Components whose proportion is larger than 1 / NAC )",
      "Analyzed Coefficients : a1 b1 c1 d1 ",
      "",
      "[Mean of Coefficients]",
      "",
      "\t\ta             \tb             \tc             \td             ",
      "\t1\t-8.750000E-001\t-7.500000E-001\t-6.250000E-001\t-5.000000E-001",
      "",
      "[Std of Coefficients]",
      "",
      "\t\ta             \tb             \tc             \td             ",
      "\t1\t 1.000000E+000\t 1.414214E+000\t 1.732051E+000\t 2.000000E+000",
      "",
      "[Variance-Covariance Matrix]",
      "",
      "\ta1\tb1\tc1\td1",
      "a1\t 1.000000E+000\t 5.000000E-001\t 5.000000E-001\t 5.000000E-001",
      "b1\t 5.000000E-001\t 2.000000E+000\t 5.000000E-001\t 5.000000E-001",
      "c1\t 5.000000E-001\t 5.000000E-001\t 3.000000E+000\t 5.000000E-001",
      "d1\t 5.000000E-001\t 5.000000E-001\t 5.000000E-001\t 4.000000E+000",
      "",
      "[Eigenvalue and Proportion]",
      "",
      "\t\tEigenvalue\tProportion(%)\tCumulative(%)\t> 1/4",
      "\tPrin1\t 1.000000E+000\t       48.0000\t       48.0000\t*",
      "\tPrin2\t 5.000000E-001\t       24.0000\t       72.0000\t",
      "\tPrin3\t 3.333333E-001\t       16.0000\t       88.0000\t",
      "\tPrin4\t 2.500000E-001\t       12.0000\t      100.0000\t",
      "",
      "\tTotal Variance :\t2.083333E+000",
      "",
      "[Eigenvectors]",
      "",
      "\ta1\tb1\tc1\td1",
      "Prin1\t 1.000000E+000\t 0.000000E+000\t 0.000000E+000\t 0.000000E+000",
      "Prin2\t 0.000000E+000\t 1.000000E+000\t 0.000000E+000\t 0.000000E+000",
      "Prin3\t 0.000000E+000\t 0.000000E+000\t 1.000000E+000\t 0.000000E+000",
      "Prin4\t 0.000000E+000\t 0.000000E+000\t 0.000000E+000\t 1.000000E+000",
  };
  EXPECT_EQ(ReportLines(display, {true, true, true, true, true, true}), expected);
}

TEST(PcaReport, TheInformationBlockAloneIsSeventeenLines) {
  const ResultDisplay display = Displayed(Written(SizedResult(2)), "/data/leaves.pcr");
  const auto lines = ReportLines(display, Only(&ReportChoices::information));
  ASSERT_EQ(lines.size(), 17u);
  // With a1, b1 and c1 constant, N = 2 leaves 4 * 2 - 3 = 5 analysed coefficients, the five named
  // in lines[15].
  EXPECT_EQ(lines[10], "Constant Coefficient(s) : a1 b1 c1 ");
  EXPECT_EQ(lines[13], "Number of Effective Principal Components : 2");
  EXPECT_EQ(lines[15], "Analyzed Coefficients : d1 a2 b2 c2 d2 ");
  EXPECT_EQ(lines[16], "");
}

TEST(PcaReport, SlicesTheSquareGridsByFiveColumns) {
  // With three constant coefficients the size is 4N - 3, otherwise 4N: 77, 12 and 17. Each leaves
  // two columns after the full slices, as in 12 = 2 * 5 + 2.
  const struct {
    int harmonics;
    bool firstHarmonic;
    int size;
    std::size_t fullSlices, lastColumns;
  } cases[] = {{20, true, 77, 15, 2}, {3, false, 12, 2, 2}, {5, true, 17, 3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const ResultDisplay display =
        Displayed(Written(SizedResult(c.harmonics, true, c.firstHarmonic)));
    ASSERT_EQ(display.size, c.size);
    const std::size_t rows = c.size + 1;
    // Each slice has all the rows, and each full one adds an empty line: for size 12, 13 * 3 + 2 =
    // 41. Two heading lines and the matrix block's closing line make 44; the eigenvectors have 43.
    const std::size_t slices = rows * (c.fullSlices + 1) + c.fullSlices;
    const auto matrix = ReportLines(display, Only(&ReportChoices::matrix));
    EXPECT_EQ(matrix.size(), 2 + slices + 1);
    EXPECT_EQ(matrix[0], "[Variance-Covariance Matrix]");
    const auto vectors = ReportLines(display, Only(&ReportChoices::eigenvectors));
    EXPECT_EQ(vectors.size(), 2 + slices);
    // The last slice's lines hold the row header and its remaining columns.
    const std::string& last = vectors.back();
    EXPECT_EQ(last.substr(0, last.find('\t')), "Prin" + std::to_string(c.size));
    EXPECT_EQ(std::count(last.begin(), last.end(), '\t'), static_cast<long>(c.lastColumns));
    // Two heading lines and the first slice's rows come before this index, so it is the empty line
    // after that slice.
    EXPECT_EQ(vectors[2 + rows], "");
  }
}

TEST(PcaReport, TenCoefficientsMakeTwoFullSlices) {
  // N = 3 with c3 and d3 not analysed: P = 10.
  PcaResult r = SizedResult(3);
  // Ten flags are set, so the eigenvalues need 10 entries and the square arrays 10 * 10 = 100.
  r.flags = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  r.eigenvalues.assign(10, 0.1);
  r.matrix.assign(100, 0.5);
  r.eigenvectors.assign(100, 0.5);
  const ResultDisplay display = Displayed(Written(r));
  ASSERT_EQ(display.size, 10);
  const auto matrix = ReportLines(display, Only(&ReportChoices::matrix));
  ASSERT_EQ(matrix.size(), 2u + 2 * 11 + 2 + 1);
  // The last empty line closes the block, the one before it the full second slice; the
  // eigenvectors below end with the slice's line alone.
  EXPECT_EQ(matrix.end()[-1], "");
  EXPECT_EQ(matrix.end()[-2], "");
  EXPECT_NE(matrix.end()[-3], "");
  const auto vectors = ReportLines(display, Only(&ReportChoices::eigenvectors));
  ASSERT_EQ(vectors.size(), 2u + 2 * 11 + 2);
  EXPECT_EQ(vectors.end()[-1], "");
  EXPECT_NE(vectors.end()[-2], "");
}

TEST(PcaReport, ACorrelationResultReportsNoStdByDefault) {
  // The values are in member order, and just the third, std, depends on the argument.
  EXPECT_EQ(DefaultReportChoices(true), (ReportChoices{true, true, true, false, true, false}));
  EXPECT_EQ(DefaultReportChoices(false), (ReportChoices{true, true, false, false, true, false}));
  const ResultDisplay display = Displayed(Written(SizedResult(2, false)));
  EXPECT_EQ(ReportLines(display, Only(&ReportChoices::matrix))[0], "[Correlation Matrix]");
}

}  // namespace
}  // namespace tellix
