/*
 * Runs the exported Drawlen on result files and reads back the PCC files it writes. Small results
 * made by hand give values that can be worked out on paper, while a random analysis of twenty
 * harmonics checks layout and rounding at size. The remaining tests cover failures: the return
 * value, the message, and what becomes of the target file.
 */
#include "contours/drawlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "contours/contouring.h"
#include "formats/textio/number_parse.h"
#include "pca/principal_axes.h"
#include "pca/result_file.h"
#include "test_support/failing_allocations.h"
#include "test_support/result_fixtures.h"

namespace tellix {
namespace {

using test_results::fs::path;

// N = 1, P = 2: a1 and d1 analysed, b1 not analysed, c1 constant.
PcaResult HandResult(double secondEigenvalue) {
  PcaResult r;
  r.nefPath = "hand.nef";
  r.objectCount = 3;
  r.harmonics = 1;
  r.analysedHarmonics = 1;
  // Flags and means run a1, b1, c1, d1. Only a flag of 1 gives a coefficient a place in the
  // eigenvectors, so a1 is place 0 and d1 place 1.
  r.flags = {1, 0, -1, 1};
  r.means = {1, 2, 3, 4};
  r.matrix = {4, 0, 0, 1};
  r.eigenvalues = {4, secondEigenvalue};
  // One row per component, (0.6, 0.8) and (-0.8, 0.6), each of length 1 and at right angles to the
  // other.
  r.eigenvectors = {0.6, 0.8, -0.8, 0.6};
  return r;
}

class DrawlenTest : public test_results::ResultFiles {
 protected:
  // The stream closes on return, so the file is complete before Drawlen reads it.
  path WriteResult(const std::string& name, const PcaResult& result) {
    const path file = Path(name);
    std::ofstream out(file, std::ios::binary);
    WritePcaResult(out, result);
    return file;
  }

  int Draw(const path& result, const path& pcc, int count) {
    return Drawlen(result.string().c_str(), pcc.string().c_str(), count);
  }

  // The 4N values of the set under `label` in the block of `component`.
  static std::vector<double> Set(const std::vector<std::string>& lines, int harmonics,
                                 int component, int set) {
    // One header line, then blocks of 3N + 4 lines: a title and three sets of a label and N lines.
    // The 2 skips the title and the first label. `set` is 0 for minus, 1 for the mean, 2 for plus.
    // For N = 20, component 2, set 1 this is 1 + 64 + 2 + 21 = 88.
    const std::size_t first = 1 + (component - 1) * (3 * harmonics + 4) + 2 + set * (harmonics + 1);
    std::vector<double> values;
    for (int k = 0; k < harmonics; ++k) {
      std::istringstream line(lines[first + k]);
      for (double v; line >> v;) values.push_back(v);
    }
    return values;
  }
};

TEST_F(DrawlenTest, OutOfMemoryTellsTheErrorStreamAndEndsWithStatus1) {
  // The input is written and both paths are built before allocations start to fail, so the
  // shortage falls on Drawlen alone.
  const std::string result = WriteResult("hand.pcr", HandResult(0.5)), pcc = Path("out.pcc");
  EXPECT_EXIT(
      {
        FailingAllocations failing;
        Drawlen(result.c_str(), pcc.c_str(), 1);
      },
      ::testing::ExitedWithCode(1), "^insufficient memory available\n$");
}

TEST_F(DrawlenTest, HandResultLineByLine) {
  const path pcc = Path("hand.pcc");
  ASSERT_EQ(Draw(WriteResult("hand.pcr", HandResult(1)), pcc, 2), 0);
  // For component 1, s = 2, so a1 moves by 2 x 2 x 0.6 = 2.4 to -1.4 and 3.4, and d1 by 3.2 to 0.8
  // and 7.2. For component 2 the step of a1 is 2 x 1 x -0.8 = -1.6, which puts its minus side,
  // 2.6, above the mean. b1 and c1 keep their means in every set.
  const std::vector<std::string> expected = {
      "2 1",
      "Prin1",
      "-2StD",
      " -1.400000e+000  2.000000e+000  3.000000e+000  8.000000e-001",
      "MEAN",
      "  1.000000e+000  2.000000e+000  3.000000e+000  4.000000e+000",
      "+2StD",
      "  3.400000e+000  2.000000e+000  3.000000e+000  7.200000e+000",
      // component 2 is row 2 of the eigenvector block, with s = 1
      "Prin2",
      "-2StD",
      "  2.600000e+000  2.000000e+000  3.000000e+000  2.800000e+000",
      "MEAN",
      "  1.000000e+000  2.000000e+000  3.000000e+000  4.000000e+000",
      "+2StD",
      " -6.000000e-001  2.000000e+000  3.000000e+000  5.200000e+000",
  };
  EXPECT_EQ(test_results::Lines(pcc), expected);
}

TEST_F(DrawlenTest, NegativeEigenvalueGivesTheMeanOnBothSides) {
  const path pcc = Path("negative.pcc");
  // The square root of -1e-18 would be NaN and fail the finite check; a deviation of 0 lets the
  // call succeed.
  ASSERT_EQ(Draw(WriteResult("negative.pcr", HandResult(-1e-18)), pcc, 2), 0);
  const auto lines = test_results::Lines(pcc);
  ASSERT_EQ(lines.size(), 15u);
  // The block of component 2 starts at index 8, so its three value lines are 10, 12 and 14.
  EXPECT_EQ(lines[10], lines[12]);
  EXPECT_EQ(lines[14], lines[12]);
}

TEST_F(DrawlenTest, TwentyHarmonicsThreeComponents) {
  const path nef = WriteNef("twenty.nef", 20, test_results::RandomObjects(60, 20, 7));
  const path result = Path("twenty.pcr"), pcc = Path("twenty.pcc");
  ASSERT_EQ(Analyse(nef, result, 20, FirstHarmonicFlags(20)), 0);
  ASSERT_EQ(Draw(result, pcc, 3), 0);
  const auto lines = test_results::Lines(pcc);
  ASSERT_EQ(lines.size(), 193u);  // 1 + 3 (3N + 4)
  EXPECT_EQ(lines[0], "3 20");

  const auto read = ReadPrincipalAxes(result, AxesEigenvalues::Read);
  ASSERT_TRUE(read.ok()) << read.status().message();
  const PrincipalAxes& axes = *read;
  // Each value takes 15 characters, a minus sign using one of the two leading spaces, so four make
  // a line of 60.
  const std::regex harmonicLine(R"(( {1,2}-?\d\.\d{6}e[-+]\d{3}){4})");
  for (int c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    // A block has 3 x 20 + 4 = 64 lines, and each set in it 21 with its label.
    const std::size_t block = 1 + (c - 1) * 64;
    EXPECT_EQ(lines[block], "Prin" + std::to_string(c));
    EXPECT_EQ(lines[block + 1], "-2StD");
    EXPECT_EQ(lines[block + 22], "MEAN");
    EXPECT_EQ(lines[block + 43], "+2StD");
    for (int set = 0; set < 3; ++set)
      for (int k = 0; k < 20; ++k) {
        const std::string& line = lines[block + 2 + set * 21 + k];
        EXPECT_EQ(line.size(), 60u);
        EXPECT_TRUE(std::regex_match(line, harmonicLine)) << line;
      }
    const double s = std::sqrt(axes.eigenvalues[c - 1]);
    const auto minus = Set(lines, 20, c, 0), mean = Set(lines, 20, c, 1),
               plus = Set(lines, 20, c, 2);
    // k advances only on analysed coefficients, because the eigenvector has no entries for the
    // others; i runs over all 4N.
    for (int i = 0, k = 0; i < 80; ++i) {
      const double m = axes.means[i];
      // Six decimals in the mantissa bound the rounding error by 5e-7 of the value; the 1e-300
      // keeps the bound above zero when the value is 0.
      EXPECT_NEAR(mean[i], m, 5e-7 * std::abs(m) + 1e-300);
      const double step = axes.flags[i] == 1 ? 2 * s * axes.Eigenvector(c - 1, k++) : 0;
      EXPECT_NEAR(minus[i], m - step, 5e-7 * std::abs(m - step) + 1e-300) << i;
      EXPECT_NEAR(plus[i], m + step, 5e-7 * std::abs(m + step) + 1e-300) << i;
    }
  }
}

// A count below P = 2 writes only the first block, and the header is followed by 7 lines.
TEST_F(DrawlenTest, OneComponentOfOneHarmonic) {
  const path pcc = Path("one.pcc");
  ASSERT_EQ(Draw(WriteResult("hand.pcr", HandResult(1)), pcc, 1), 0);
  EXPECT_EQ(test_results::Lines(pcc).size(), 8u);  // 1 + (3N + 4)
}

TEST_F(DrawlenTest, CorrelationResultIsReadLikeACovarianceOne) {
  PcaResult correlation = HandResult(1);
  // Nothing else differs between the two results, so the files must match byte for byte.
  correlation.covariance = false;
  ASSERT_EQ(Draw(WriteResult("cov.pcr", HandResult(1)), Path("cov.pcc"), 2), 0);
  ASSERT_EQ(Draw(WriteResult("cor.pcr", correlation), Path("cor.pcc"), 2), 0);
  EXPECT_EQ(ReadWholeFile(Path("cor.pcc")), ReadWholeFile(Path("cov.pcc")));
}

TEST_F(DrawlenTest, FailuresLeaveNoFileAndAnOldOneAsItWas) {
  // The text of the good result is kept to show at the end that the input was not changed.
  std::ostringstream written;
  WritePcaResult(written, HandResult(1));
  const std::string text = written.str();
  auto damaged = [&](const std::string& from, const std::string& to) {
    return WriteFile("damaged.pcr", test_results::Replaced(text, from, to));
  };
  const path good = WriteResult("hand.pcr", HandResult(1));
  // P is 2 here, so 0 and 3 are the counts just outside the range.
  const struct {
    const char* what;
    path result;
    int count;
  } cases[] = {
      {"count 0", good, 0},
      {"count above P", good, 3},
      {"no result file", Path("missing.pcr"), 1},
      {"eigenvector block 2 x 1", damaged("[EIGEN VECTOR]\r\n2 2", "[EIGEN VECTOR]\r\n2 1"), 1},
      {"eigenvector block 1 x 1", damaged("[EIGEN VECTOR]\r\n2 2", "[EIGEN VECTOR]\r\n1 1"), 1},
      {"no eigenvalue section", damaged("[EIGEN VALUE]", "[EIGEN VALUES]"), 1},
      {"eigenvalues cut short", damaged("[EIGEN VALUE]\r\n4 1", "[EIGEN VALUE]\r\n4"), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case runs twice, first with no target file and then over an existing one, which is
    // written anew for each case.
    EXPECT_EQ(Draw(c.result, Path("none.pcc"), c.count), 1);
    EXPECT_FALSE(test_results::fs::exists(Path("none.pcc")));
    WriteFile("old.pcc", "old");
    EXPECT_EQ(Draw(c.result, Path("old.pcc"), c.count), 1);
    EXPECT_EQ(ReadWholeFile(Path("old.pcc")), "old");
  }
  // Naming the result file as its own target must be refused with its bytes intact.
  EXPECT_EQ(Draw(good, good, 1), 1);
  EXPECT_EQ(ReadWholeFile(good), text);
  // Null paths give 1 before any path is built from them.
  EXPECT_EQ(Drawlen(nullptr, nullptr, 1), 1);
}

// d1's mean near the top of the double range: component 1 (s = 2) stays
// finite, but component 2's s x E = 1e150 x 2.5e157, twice, carries its +2StD
// value past 1.8e308 while its -2StD value, 1.2e308, still fits.
TEST_F(DrawlenTest, AContourBeyondTheDoubleRangeRefusesTheFile) {
  PcaResult huge = HandResult(1e300);
  huge.means[3] = 1.7e308;
  // Index 3 is the second row's entry for d1, so component 1 is untouched. The step of d1 becomes
  // 2 x 2.5e307 = 5e307, and 1.7e308 + 5e307 = 2.2e308 overflows.
  huge.eigenvectors[3] = 2.5e157;
  const path result = WriteResult("huge.pcr", huge);
  ASSERT_EQ(Draw(result, Path("one.pcc"), 1), 0) << "component 1 alone is finite";
  // Called directly because Drawlen returns only 0 or 1 and drops the message.
  const Status status = ReconstructContours(result, Path("none.pcc"), 2);
  EXPECT_EQ(status.code(), StatusCode::Damaged);
  EXPECT_EQ(status.message(),
            result.string() + ": component 2, +2StD: coefficient d1" + kContourOverflowText);
  // The block of component 1 was already in the stream when component 2 failed, yet no file may
  // appear.
  EXPECT_FALSE(test_results::fs::exists(Path("none.pcc")));
  WriteFile("old.pcc", "old");
  EXPECT_EQ(Draw(result, Path("old.pcc"), 2), 1);
  EXPECT_EQ(ReadWholeFile(Path("old.pcc")), "old");
}

}  // namespace
}  // namespace tellix
