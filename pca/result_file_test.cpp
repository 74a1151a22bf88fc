/*
 * Checks the result text from both sides: what WritePcaResult produces line by line, and what
 * ReadPrincipalAxes accepts or refuses. Most cases start from one sample analysis, turned into
 * text by Written, changed in one place by Replaced and handed to Read. The last tests cover the
 * counting of effective components and the exit on exhausted memory, which need no file.
 */
#include "pca/result_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "pca/effective_components.h"
#include "pca/memory_exit.h"
#include "pca/principal_axes.h"
#include "test_support/result_fixtures.h"

namespace tellix {
namespace {

using test_results::Replaced;

// N = 2 with a1, b1, c1 constant and d2 not analysed: P = 4.
PcaResult SampleResult() {
  PcaResult r;
  r.nefPath = "/data/leaves.nef";
  r.dateTime = "2026-12-20 08:00:00";
  r.objectCount = 24;
  r.harmonics = 2;
  r.analysedHarmonics = 2;
  r.flags = {-1, -1, -1, 1, 1, 1, 1, 0};
  // Very small, very large and repeating values, which come back equal only if each is written
  // with all the digits it needs.
  r.means = {1, 1e-17, -2.5e-16, 0.1, 1.0 / 3, -0.25, 1e300, 7};
  r.matrix.assign(16, 0.5);
  r.eigenvalues = {3.5, 0.25, 1e-20, -1e-18};
  // Every fifth of the 16 values lies on the diagonal of the 4 x 4 block and is 1. The others
  // differ from each other, so a swapped row or column shows; -0.1 * 3 also needs 17 digits.
  for (int i = 0; i < 16; ++i) r.eigenvectors.push_back(i % 5 == 0 ? 1 : -0.1 * i);
  return r;
}

std::string Written(const PcaResult& result) {
  std::ostringstream out;
  WritePcaResult(out, result);
  return out.str();
}

bool Read(const std::string& text, AxesEigenvalues eigenvalues, PrincipalAxes& axes) {
  std::istringstream in(text);
  TextReader reader(in);
  return ReadPrincipalAxes(reader, eigenvalues, axes);
}

TEST(PrincipalAxes, ReadsBackExactlyWhatWasWritten) {
  const PcaResult written = SampleResult();
  PrincipalAxes axes;
  ASSERT_TRUE(Read(Written(written), AxesEigenvalues::Read, axes));
  EXPECT_EQ(axes.harmonics, 2);
  EXPECT_EQ(axes.size, 4);
  EXPECT_EQ(axes.flags, written.flags);
  EXPECT_EQ(axes.means, written.means);
  EXPECT_EQ(axes.eigenvalues, written.eigenvalues);
  EXPECT_EQ(axes.eigenvectors, written.eigenvectors);
  // Row 1, column 2, both counted from 0: 1 * 4 + 2 = 6.
  EXPECT_EQ(axes.Eigenvector(1, 2), written.eigenvectors[6]);
}

TEST(PrincipalAxes, ToleratesWhatTheLayoutLeavesOpen) {
  const std::string text = Written(SampleResult());
  std::string lf = text;
  // Erases only the carriage return of each pair, so every pass leaves one pair fewer and the loop
  // ends.
  for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  const struct {
    const char* what;
    std::string text;
    AxesEigenvalues eigenvalues;
  } cases[] = {
      {"LF line ends", lf, AxesEigenvalues::Read},
      {"lines before the first header", "junk\r\n\r\n" + text, AxesEigenvalues::Read},
      {"extra lines between sections",
       Replaced(text, "[EIGEN VECTOR]", "comment\r\n\r\n[EIGEN VECTOR]"), AxesEigenvalues::Read},
      {"the matrix section missing, never read",
       Replaced(text, "[COVARIANCE MATRIX]", "[SOMETHING ELSE]"), AxesEigenvalues::Read},
      {"the eigenvalue section missing, for the score library",
       Replaced(text, "[EIGEN VALUE]", "[NO VALUES]"), AxesEigenvalues::Skip},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrincipalAxes axes;
    ASSERT_TRUE(Read(c.text, c.eigenvalues, axes));
    // Nothing that was added or renamed may shift the last block the reader takes.
    EXPECT_EQ(axes.eigenvectors, SampleResult().eigenvectors);
  }
}

TEST(PrincipalAxes, RefusesDamagedFiles) {
  const std::string text = Written(SampleResult());
  // The flag lines exactly as the sample is written. They hold four flags of 1, which is P; the
  // case with "1 1 0 0" leaves three against an AnalSize of 4.
  const std::string flags = "-1 -1 -1 1\r\n1 1 1 0\r\n";
  // Each case breaks one rule. 9 is above 4N = 8, and cutting 8 characters takes the two closing
  // line ends, the last value with the blank before it and two characters of its neighbour.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"header with a trailing blank", Replaced(text, "[DATA INFORMATION]", "[DATA INFORMATION] ")},
      {"no NumHarm key", Replaced(text, "NumHarm", "NumHarms")},
      {"N of 0", Replaced(text, "NumHarm\r\n2", "NumHarm\r\n0")},
      {"P of 0", Replaced(text, "AnalSize\r\n4", "AnalSize\r\n0")},
      {"P above 4N", Replaced(text, "AnalSize\r\n4", "AnalSize\r\n9")},
      {"P not the number of flags of 1", Replaced(text, flags, "-1 -1 -1 1\r\n1 1 0 0\r\n")},
      {"flags cut short", Replaced(text, flags, "-1 -1 -1 1\r\n")},
      {"a word among the means", Replaced(text, "0.1 ", "x ")},
      {"eigenvector block 4 x 3", Replaced(text, "[EIGEN VECTOR]\r\n4 4", "[EIGEN VECTOR]\r\n4 3")},
      {"eigenvector block 3 x 3", Replaced(text, "[EIGEN VECTOR]\r\n4 4", "[EIGEN VECTOR]\r\n3 3")},
      {"eigenvectors cut short", text.substr(0, text.size() - 8)},
      {"sections out of order",
       Replaced(Replaced(text, "[COEFFICIENTS MEAN]", "[X]"), "[EIGEN VECTOR]",
                "[COEFFICIENTS MEAN]\r\n[EIGEN VECTOR]")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrincipalAxes axes;
    EXPECT_FALSE(Read(c.text, AxesEigenvalues::Read, axes));
  }
}

TEST(PrincipalAxes, AHugeClaimedSizeAllocatesOnlyWhatTheFileHolds) {
  // 4N = 8e9 flags claimed, six present: the reader fails at the end of the
  // file instead of asking for gigabytes.
  std::string text = Written(SampleResult());
  // 2,000,000,000 still fits a 32-bit int while four times as much does not, so the size must be
  // worked out in a wider type.
  text = Replaced(text, "NumHarm\r\n2", "NumHarm\r\n2000000000");
  PrincipalAxes axes;
  EXPECT_FALSE(Read(text, AxesEigenvalues::Read, axes));
}

TEST(WritePcaResult, IntegerValueLinesAndFlagPairs) {
  std::istringstream in(Written(SampleResult()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines[0], "[DATA INFORMATION]\r");
  EXPECT_EQ(lines[10], "24\r");
  EXPECT_EQ(lines[11], "NumHarm\r");
  EXPECT_EQ(lines[15], "AnalSize\r");
  EXPECT_EQ(lines[16], "4\r");
  EXPECT_EQ(lines[18], "4\r");
  // The values of ConstA1 to ConstD1: the first three flags are -1, the fourth is 1.
  EXPECT_EQ((std::vector<std::string>{lines[20], lines[22], lines[24], lines[26]}),
            (std::vector<std::string>{"1\r", "1\r", "1\r", "0\r"}));
  EXPECT_EQ(lines[27], "[ANALYZED COEFFICIENTS]\r");
  EXPECT_EQ(lines[30], "[COEFFICIENTS MEAN]\r");
  EXPECT_EQ(lines[31], "1 1e-17 -2.5e-16 0.1\r");
}

TEST(EffectiveCount, CountsSharesAboveOneOverP) {
  EXPECT_EQ(EffectiveCount({3.5, 0.25, 0.2, 0.05}), 1);
  EXPECT_EQ(EffectiveCount({2, 2, 2, 2}), 0);  // equal shares mark none
  EXPECT_EQ(EffectiveCount({1}), 0);
  EXPECT_EQ(EffectiveCount({5, 3, 1, 1e-3, -1e-18}), 2);
  // Judged on seven significant digits: 0.25000001 shows as 2.500000E-001.
  EXPECT_EQ(EffectiveCount({0.25000001, 0.25, 0.25, 0.24999999}), 0);
}

TEST(ExitIfOutOfMemoryDeathTest, WritesItsTextAndExitsWithOne) {
  const auto failing = [](MemoryUse use) {
    // Throws as a failed allocation would. The return type is spelled out because a lambda that
    // only throws would otherwise return void.
    ExitIfOutOfMemory(use, []() -> int { throw std::bad_alloc(); });
  };
  // The call ends the process, so it runs in a child process. The pattern is anchored at both ends
  // and so covers all the child writes to stderr; for Flags that must be nothing.
  EXPECT_EXIT(failing(MemoryUse::Vector), ::testing::ExitedWithCode(1),
              "^insufficent memory available\n$");
  EXPECT_EXIT(failing(MemoryUse::Matrix), ::testing::ExitedWithCode(1),
              "^insufficient memory available\n$");
  EXPECT_EXIT(failing(MemoryUse::Flags), ::testing::ExitedWithCode(1), "^$");
}

}  // namespace
}  // namespace tellix
