/*
 * Checks that ReadPrincipalAxes gets back exactly what WritePcaResult wrote, which departures from
 * the layout it accepts, and which line and expectation it names for a damaged file. SampleResult
 * gives the data, Written turns it into text, Replaced alters that text and Read parses it.
 * Further tests pin the writer's line positions, the counting rule of EffectiveCount, and the
 * message and exit code of ExitIfOutOfMemory.
 */
#include "pca/result_file.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  // The four flags of 1 must match the four eigenvalues below, since the reader compares their
  // number with the P in the file.
  r.flags = {-1, -1, -1, 1, 1, 1, 1, 0};
  // Very small, very large and non-terminating values such as 1e-17, 1e300 and 1/3 show whether
  // the shortest written form reads back to the same double.
  r.means = {1, 1e-17, -2.5e-16, 0.1, 1.0 / 3, -0.25, 1e300, 7};
  r.matrix.assign(16, 0.5);
  r.eigenvalues = {3.5, 0.25, 1e-20, -1e-18};
  // i % 5 == 0 picks the diagonal of the 4 x 4 block: 0, 5, 10 and 15. The other entries differ
  // from one another, so swapped rows and columns would be noticed.
  for (int i = 0; i < 16; ++i) r.eigenvectors.push_back(i % 5 == 0 ? 1 : -0.1 * i);
  return r;
}

std::string Written(const PcaResult& result) {
  std::ostringstream out;
  WritePcaResult(out, result);
  return out.str();
}

// The stream and the reader end with this call, while the tests go on using the axes it returns.
Result<PrincipalAxes> Read(const std::string& text, AxesEigenvalues eigenvalues) {
  std::istringstream in(text);
  TextReader reader(in);
  return ReadPrincipalAxes(reader, eigenvalues);
}

TEST(PrincipalAxes, ReadsBackExactlyWhatWasWritten) {
  const PcaResult written = SampleResult();
  const auto read = Read(Written(written), AxesEigenvalues::Read);
  ASSERT_TRUE(read.ok()) << read.status().message();
  const PrincipalAxes& axes = *read;
  EXPECT_EQ(axes.harmonics, 2);
  EXPECT_EQ(axes.size, 4);
  EXPECT_EQ(axes.flags, written.flags);
  EXPECT_EQ(axes.means, written.means);
  EXPECT_EQ(axes.eigenvalues, written.eigenvalues);
  EXPECT_EQ(axes.eigenvectors, written.eigenvectors);
  // Row 1, column 2 lies at 1 x 4 + 2 = 6. A transposed lookup would give element 9, -0.9 instead
  // of -0.6.
  EXPECT_EQ(axes.Eigenvector(1, 2), written.eigenvectors[6]);
}

TEST(PrincipalAxes, ToleratesWhatTheLayoutLeavesOpen) {
  const std::string text = Written(SampleResult());
  std::string lf = text;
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
  // The eigenvectors are the last section, so matching them proves that the reader found its way
  // past the change in each case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto axes = Read(c.text, c.eigenvalues);
    ASSERT_TRUE(axes.ok()) << axes.status().message();
    EXPECT_EQ(axes->eigenvectors, SampleResult().eigenvectors);
  }
}

// The line of the first line of `text` that begins with `start`, counted
// from 1.
std::int64_t LineOf(const std::string& text, const std::string& start) {
  const std::size_t at = text.find("\n" + start);
  EXPECT_NE(at, std::string::npos) << start;
  return 2 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
}

// Each damage is named by its line (found in the damaged text itself) and
// what was expected there.
TEST(PrincipalAxes, RefusesDamagedFilesNamingTheLine) {
  const std::string text = Written(SampleResult());
  const std::string flags = "-1 -1 -1 1\r\n1 1 1 0\r\n";
  // The cut takes the two final line breaks, the last value 1, the blank before it and two digits
  // of the value before that. What is left of number 15 still reads as a number, so number 16 is
  // the one missed.
  const std::string cutVectors = text.substr(0, text.size() - 8);
  // Renaming a header or key leaves the number of lines as it is, so this also serves for the
  // altered texts whose search runs to the end.
  const std::int64_t end = 1 + std::count(text.begin(), text.end(), '\n');
  const std::string noKey = Replaced(text, "NumHarm", "NumHarms");
  const std::string zeroN = Replaced(text, "NumHarm\r\n2", "NumHarm\r\n0");
  // N = 2 allows at most 8 analysed coefficients, so 9 is the first value out of range.
  const std::string bigP = Replaced(text, "AnalSize\r\n4", "AnalSize\r\n9");
  // Only three flags of 1 are left while AnalSize still says 4.
  const std::string oneFlagOff = Replaced(text, flags, "-1 -1 -1 1\r\n1 1 0 0\r\n");
  // 0.1 is the fourth mean and ends its line, hence "number 4 of 8" in the message. The nan below
  // takes the same place but gets a message of its own, because it parses as a number and fails
  // only for not being finite.
  const std::string word = Replaced(text, " 0.1\r\n", " x\r\n");
  const std::string badBlock = Replaced(text, "[EIGEN VECTOR]\r\n4 4", "[EIGEN VECTOR]\r\n4 3");
  // The true means header is renamed and a new one put directly before the eigenvectors. The
  // search finds that one, and the next word is "[EIGEN" instead of the first mean.
  const std::string outOfOrder =
      Replaced(Replaced(text, "[COEFFICIENTS MEAN]", "[X]"), "[EIGEN VECTOR]",
               "[COEFFICIENTS MEAN]\r\n[EIGEN VECTOR]");
  const std::string nan = Replaced(text, " 0.1\r\n", " nan\r\n");
  const struct {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      {"empty", "", "line 1: expected a line \"[DATA INFORMATION]\", not the end of the file"},
      {"header with a trailing blank", Replaced(text, "[DATA INFORMATION]", "[DATA INFORMATION] "),
       "line " + std::to_string(end) +
           ": expected a line \"[DATA INFORMATION]\", not the end of the file"},
      {"no object count", Replaced(text, "\r\n24\r\n", "\r\n\r\n"),
       "line 11: expected the number of objects analysed, a whole number of at least 1"},
      {"no NumHarm key", noKey,
       "line " + std::to_string(end) + ": expected a line \"NumHarm\", not the end of the file"},
      {"N of 0", zeroN,
       "line " + std::to_string(LineOf(zeroN, "NumHarm") + 1) +
           ": expected the number of harmonics, a whole number of at least 1"},
      {"P above 4N", bigP,
       "line " + std::to_string(LineOf(bigP, "AnalSize") + 1) +
           ": expected the number of analysed coefficients, 1 ... 4 x 2"},
      {"P not the number of flags of 1", oneFlagOff,
       "line " + std::to_string(LineOf(oneFlagOff, "[ANALYZED") + 1) +
           ": expected coefficient flags that mark the 4 analysed coefficients"},
      // The words of the next header read as flags of 0 (atol's value).
      {"flags cut short", Replaced(text, flags, "-1 -1 -1 1\r\n"),
       "line " + std::to_string(LineOf(text, "[ANALYZED") + 1) +
           ": expected coefficient flags that mark the 4 analysed coefficients"},
      {"flags cut short by the end", text.substr(0, text.find(flags) + 12),
       "line " + std::to_string(LineOf(text, "[ANALYZED") + 2) +
           ": expected coefficient flag 5 of 8 under [ANALYZED COEFFICIENTS]"},
      {"a word among the means", word,
       "line " + std::to_string(LineOf(word, "[COEFFICIENTS MEAN]") + 1) +
           ": expected number 4 of 8 under [COEFFICIENTS MEAN]"},
      {"a nan among the means", nan,
       "line " + std::to_string(LineOf(nan, "[COEFFICIENTS MEAN]") + 1) +
           ": expected a finite number for number 4 of 8 under [COEFFICIENTS MEAN]"},
      {"eigenvector block 4 x 3", badBlock,
       "line " + std::to_string(LineOf(badBlock, "[EIGEN VECTOR]") + 1) +
           ": expected the dimensions of the eigenvector block, 4 4"},
      {"eigenvectors cut short", cutVectors,
       "line " + std::to_string(1 + std::count(cutVectors.begin(), cutVectors.end(), '\n')) +
           ": expected number 16 of 16 under [EIGEN VECTOR]"},
      {"sections out of order", outOfOrder,
       "line " + std::to_string(LineOf(outOfOrder, "[EIGEN VECTOR]")) +
           ": expected number 1 of 8 under [COEFFICIENTS MEAN]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto axes = Read(c.text, AxesEigenvalues::Read);
    ASSERT_FALSE(axes.ok());
    EXPECT_EQ(axes.status().code(), StatusCode::Damaged);
    EXPECT_EQ(axes.status().message(), c.message);
  }
}

TEST(PrincipalAxes, AHugeClaimedSizeAllocatesOnlyWhatTheFileHolds) {
  // 4N = 8e9 flags claimed, six present: the reader fails at the end of the
  // file instead of asking for gigabytes.
  std::string text = Written(SampleResult());
  // N itself fits a 32-bit int, but 4N does not.
  text = Replaced(text, "NumHarm\r\n2", "NumHarm\r\n2000000000");
  EXPECT_FALSE(Read(text, AxesEigenvalues::Read).ok());
}

// getline splits at the LF, so each line keeps its CR, and lines[i] is line i + 1 of the file.
// Indexes 10, 16 and 18 are therefore kObjectCountLine, kAnalysedSizeLine and kComponentCountLine.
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
  // ConstA1 to ConstD1 follow the first four flags, -1 -1 -1 1: only a flag of -1 is written as 1.
  EXPECT_EQ((std::vector<std::string>{lines[20], lines[22], lines[24], lines[26]}),
            (std::vector<std::string>{"1\r", "1\r", "1\r", "0\r"}));
  EXPECT_EQ(lines[27], "[ANALYZED COEFFICIENTS]\r");
  EXPECT_EQ(lines[30], "[COEFFICIENTS MEAN]\r");
  EXPECT_EQ(lines[31], "1 1e-17 -2.5e-16 0.1\r");
}

TEST(EffectiveCount, CountsSharesAboveOneOverP) {
  // The sum is 4 and the threshold 1/4, so only 3.5 with a share of 87.5% counts.
  EXPECT_EQ(EffectiveCount({3.5, 0.25, 0.2, 0.05}), 1);
  EXPECT_EQ(EffectiveCount({2, 2, 2, 2}), 0);  // equal shares mark none
  // A single component has a share of 1, which equals 1/1 and is not above it.
  EXPECT_EQ(EffectiveCount({1}), 0);
  // The sum is about 9.001, and a fifth of it about 1.8, so 5 and 3 count. The tiny negative
  // value, as rounding may leave one, does no harm.
  EXPECT_EQ(EffectiveCount({5, 3, 1, 1e-3, -1e-18}), 2);
  // Judged on seven significant digits: 0.25000001 shows as 2.500000E-001.
  EXPECT_EQ(EffectiveCount({0.25000001, 0.25, 0.25, 0.24999999}), 0);
}

// EXPECT_EXIT runs each call in a child process, so the exit does not end the test program.
TEST(ExitIfOutOfMemoryDeathTest, WritesItsTextAndExitsWithOne) {
  const auto failing = [](MemoryUse use) {
    // A lambda that only throws would return void; the stated type makes it a callable that yields
    // a value.
    ExitIfOutOfMemory(use, []() -> int { throw std::bad_alloc(); });
  };
  // The anchors make the pattern cover everything written to standard error. The texts for Vector
  // and Matrix differ by a single letter, so both spellings are pinned here.
  EXPECT_EXIT(failing(MemoryUse::Vector), ::testing::ExitedWithCode(1),
              "^insufficent memory available\n$");
  EXPECT_EXIT(failing(MemoryUse::Matrix), ::testing::ExitedWithCode(1),
              "^insufficient memory available\n$");
  // For Flags nothing at all may be written, though the exit code is still 1.
  EXPECT_EXIT(failing(MemoryUse::Flags), ::testing::ExitedWithCode(1), "^$");
}

}  // namespace
}  // namespace tellix
