/*
 * Runs whole analyses on small NEF files written for each test and checks the returned status and
 * the result file read back. Expected moments are computed separately by TwoPass, and eigenvectors
 * are checked by the equations they must satisfy, not against stored values. Further tests fix the
 * file's layout line by line and go through failing inputs, malformed requests and memory running
 * out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "pca/pca_status.h"
#include "pca/principal_axes.h"
#include "pca/result_file.h"
#include "test_support/failing_allocations.h"
#include "test_support/result_fixtures.h"

namespace tellix {
namespace {

using test_results::Object;

// Five objects of one harmonic; a1, b1 and c1 vary, d1 is never analysed.
const std::vector<Object> kSample = {
    {1, 2, 0.5, 7}, {2, 1, 1.5, 7}, {4, 3, 2, 7.5}, {3, 6, -1, 6.5}, {0, 4, 0.25, 7},
};
// The analysed order is a1, b1, c1, so the matrices are 3 x 3, while the means still cover d1 as
// well.
const std::vector<int> kSampleFlags = {1, 1, 1, 0};

// Means and covariance (divisor n - 1) by the textbook two passes.
struct Moments {
  std::vector<double> means;
  std::vector<double> covariance;  // of coefficients 0, 1, 2
};

// Takes the first `size` coefficients, at most 4, into a matrix stored row by row. In kSample a1
// has the mean 2 and the deviations -1, 0, 2, 1, -2, so its variance is 10 / 4 = 2.5.
Moments TwoPass(const std::vector<Object>& objects, int size) {
  const double n = static_cast<double>(objects.size());
  Moments m{std::vector<double>(4, 0.0), std::vector<double>(size * size, 0.0)};
  // The means must be finished before the second pass, which measures the deviations from them.
  for (const auto& o : objects)
    for (int i = 0; i < 4; ++i) m.means[i] += o[i] / n;
  for (const auto& o : objects)
    for (int i = 0; i < size; ++i)
      for (int j = 0; j < size; ++j)
        m.covariance[i * size + j] += (o[i] - m.means[i]) * (o[j] - m.means[j]) / (n - 1);
  return m;
}

// Adds a check that needs only the matrix and the axes read back from a result, so it serves
// covariance and correlation alike.
class PcaRun : public test_results::ResultFiles {
 protected:
  // Unit, mutually orthogonal rows, A v = lambda v, largest first, and the
  // largest-magnitude element of each row positive.
  static void ExpectEigenSystem(const std::vector<double>& matrix, const PrincipalAxes& axes) {
    const int p = axes.size;
    double trace = 0, sum = 0;
    for (int i = 0; i < p; ++i) {
      trace += matrix[i * p + i];
      sum += axes.eigenvalues[i];
      if (i > 0) {
        EXPECT_GE(axes.eigenvalues[i - 1], axes.eigenvalues[i]);
      }
      int largest = 0;
      for (int k = 0; k < p; ++k) {
        // Starts at -lambda v[k] and adds row k of the matrix times v, so an eigenvector leaves 0
        // up to rounding.
        double residual = -axes.eigenvalues[i] * axes.Eigenvector(i, k);
        for (int l = 0; l < p; ++l) residual += matrix[k * p + l] * axes.Eigenvector(i, l);
        EXPECT_NEAR(residual, 0, 1e-12) << "component " << i + 1;
        if (std::abs(axes.Eigenvector(i, k)) > std::abs(axes.Eigenvector(i, largest))) largest = k;
      }
      // If v is an eigenvector, so is -v; the sign rule is what makes the written one definite.
      EXPECT_GT(axes.Eigenvector(i, largest), 0) << "component " << i + 1;
      for (int j = 0; j < p; ++j) {
        double dot = 0;
        for (int k = 0; k < p; ++k) dot += axes.Eigenvector(i, k) * axes.Eigenvector(j, k);
        // A vector's product with itself must be 1, because the residual test alone would also
        // pass a vector of another length, even a zero one.
        EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-12);
      }
    }
    // The eigenvalues of a matrix add up to its trace, so a wrong or missing one shows here. The
    // tolerance grows with the trace.
    EXPECT_NEAR(sum, trace, 1e-12 * trace);
  }
};

TEST_F(PcaRun, CovarianceOfAKnownSample) {
  const auto nef = WriteNef("sample.nef", 1, kSample, false);
  const auto result = Path("sample.pcr");
  ASSERT_EQ(Analyse(nef, result, 1, kSampleFlags), 0);

  // The objects are read back from the NEF file, so the expected values start from the same
  // numbers as the analysis.
  const Moments expected = TwoPass(test_results::NefObjects(nef), 3);
  const PrincipalAxes axes = test_results::Axes(result);
  ASSERT_EQ(axes.size, 3);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(axes.means[i], expected.means[i], 1e-15) << i;
  const auto matrix = test_results::BlockNumbers(result, kCovarianceHeader, 3);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(matrix[i], expected.covariance[i], 1e-14) << i;
  ExpectEigenSystem(matrix, axes);
}

TEST_F(PcaRun, TwoByTwoEigenvaluesInClosedForm) {
  // c1 and d1 analysed: eigenvalues (a + d) / 2 +- sqrt(((a - d) / 2)^2 + b^2).
  const auto nef = WriteNef("two.nef", 1, kSample, false);
  const auto result = Path("two.pcr");
  ASSERT_EQ(Analyse(nef, result, 1, {0, 0, 1, 1}), 0);
  std::vector<Object> cd;
  // Moves c1 and d1 to the front, where TwoPass with size 2 looks for them, and fills up to the
  // four values it reads for the means.
  for (const auto& o : test_results::NefObjects(nef)) cd.push_back({o[2], o[3], 0, 0});
  const auto c = TwoPass(cd, 2).covariance;
  // c holds the 2 x 2 matrix row by row: the variances at 0 and 3, the covariance at 1. The
  // numbers of kSample give 1.3625, 0.125 and 0.375, so half is 0.74375, root about 0.7235 and the
  // eigenvalues about 1.4673 and 0.0202.
  const double half = (c[0] + c[3]) / 2, root = std::hypot((c[0] - c[3]) / 2, c[1]);
  const PrincipalAxes axes = test_results::Axes(result);
  EXPECT_NEAR(axes.eigenvalues[0], half + root, 1e-14);
  EXPECT_NEAR(axes.eigenvalues[1], half - root, 1e-14);
  ExpectEigenSystem(test_results::BlockNumbers(result, kCovarianceHeader, 2), axes);
}

TEST_F(PcaRun, CorrelationOfAKnownSample) {
  const auto nef = WriteNef("sample.nef", 1, kSample, false);
  const auto result = Path("sample.pcr");
  ASSERT_EQ(Analyse(nef, result, 1, kSampleFlags, true), 0);

  // Each covariance is divided by the root of the product of its two variances, which makes the
  // diagonal 1. For a1 and b1 of kSample that is 0.5 / sqrt(2.5 * 3.7), about 0.164.
  const auto c = TwoPass(test_results::NefObjects(nef), 3).covariance;
  const auto matrix = test_results::BlockNumbers(result, kCorrelationHeader, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(matrix[i * 3 + j], c[i * 3 + j] / std::sqrt(c[i * 3 + i] * c[j * 3 + j]), 1e-14);
  const PrincipalAxes axes = test_results::Axes(result);
  ExpectEigenSystem(matrix, axes);
  const auto lines = test_results::Lines(result);
  EXPECT_EQ(lines[8], "Correlation");
}

TEST_F(PcaRun, LayoutOfOneHarmonicLineByLine) {
  // Only d1 varies, with 1, 2, 3: its mean is 2, its variance (1 + 0 + 1) / 2 = 1, and the single
  // eigenvalue and eigenvector element are 1 too. Whole numbers keep the expected text free of
  // rounding.
  const auto nef = WriteNef("one.nef", 1, {{1, 0, 0, 1}, {1, 0, 0, 2}, {1, 0, 0, 3}});
  const auto result = Path("one.pcr");
  ASSERT_EQ(Analyse(nef, result, 1, FirstHarmonicFlags(1)), 0);
  auto lines = test_results::Lines(result);
  // Must stop the test on failure, because fixed indices are used below.
  ASSERT_EQ(lines.size(), 43u);
  EXPECT_TRUE(std::regex_match(lines[4], std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
      << lines[4];
  // The time differs from run to run, so only its form is checked and a fixed word takes its place
  // in the comparison.
  lines[4] = "DATE";
  const std::vector<std::string> expected = {
      "[DATA INFORMATION]",
      "DataFile",
      nef.string(),
      "DateTime",
      "DATE",
      "Title",
      "",
      "Method",
      "Covariance",
      "NumData",
      "3",
      "NumHarm",
      "1",
      "NumAnalHarm",
      "1",
      "AnalSize",
      "1",
      "NumPrinComp",
      "1",
      "ConstA1",
      "1",
      "ConstB1",
      "1",
      "ConstC1",
      "1",
      "ConstD1",
      "0",
      "[ANALYZED COEFFICIENTS]",
      "-1 -1 -1 1",
      "[COEFFICIENTS MEAN]",
      "1 0 0 2",
      "[COVARIANCE MATRIX]",
      "1 1",
      "",
      "1",
      "",
      "[EIGEN VALUE]",
      "1",
      "[EIGEN VECTOR]",
      "1 1",
      "",
      "1",
      "",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(PcaRun, LayoutOfTwentyHarmonics) {
  const auto objects = test_results::RandomObjects(100, 20, 12345);
  const auto nef = WriteNef("twenty.nef", 20, objects);
  const auto result = Path("twenty.pcr");
  ASSERT_EQ(Analyse(nef, result, 20, FirstHarmonicFlags(20)), 0);
  const auto lines = test_results::Lines(result);

  // The index of the first section after the data information, whose 27 lines are the same in
  // number for one harmonic and for twenty.
  std::size_t at = 27;
  auto expectLine = [&](const std::string& text) {
    // ASSERT leaves only this lambda, not the test, and `at` then stays where it is.
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at], text) << "line " << at + 1;
    ++at;
  };
  // `count` values in lines of four, the last holding the rest.
  auto expectVector = [&](int count) {
    // 77 values take 19 full lines and a last one with a single value, 20 lines in all.
    for (int left = count; left > 0; left -= 4, ++at) {
      ASSERT_LT(at, lines.size());
      std::istringstream line(lines[at]);
      int values = 0;
      for (double v; line >> v;) ++values;
      EXPECT_EQ(values, std::min(left, 4)) << "line " << at + 1;
    }
  };
  // A size line, a blank line, then 77 rows of 20 lines, each row closed by a blank line: 2 + 77 *
  // 21 = 1619 lines.
  auto expectBlock = [&] {
    expectLine("77 77");
    expectLine("");
    for (int row = 0; row < 77; ++row) {
      expectVector(77);
      expectLine("");
    }
  };
  EXPECT_EQ(lines[12], "20");
  // 20 harmonics have 80 coefficients; the three constant ones of the first harmonic leave 77 to
  // analyse.
  EXPECT_EQ(lines[16], "77");
  EXPECT_EQ(lines[18], "77");
  expectLine("[ANALYZED COEFFICIENTS]");
  expectLine("-1 -1 -1 1");
  for (int k = 2; k <= 20; ++k) expectLine("1 1 1 1");
  expectLine("[COEFFICIENTS MEAN]");
  expectVector(80);
  expectLine("[COVARIANCE MATRIX]");
  expectBlock();
  expectLine("[EIGEN VALUE]");
  const std::size_t eigenvalueLines = at;
  expectVector(77);
  EXPECT_EQ(at - eigenvalueLines, 20u);
  expectLine("[EIGEN VECTOR]");
  expectBlock();
  // Nothing may follow the last block.
  EXPECT_EQ(at, lines.size());
  ExpectEigenSystem(test_results::BlockNumbers(result, kCovarianceHeader, 77),
                    test_results::Axes(result));
}

TEST_F(PcaRun, SameDataGivesTheSameFile) {
  const auto nef = WriteNef("sample.nef", 1, kSample, false);
  ASSERT_EQ(Analyse(nef, Path("a.pcr"), 1, kSampleFlags), 0);
  ASSERT_EQ(Analyse(nef, Path("b.pcr"), 1, kSampleFlags), 0);
  auto a = test_results::Lines(Path("a.pcr")), b = test_results::Lines(Path("b.pcr"));
  a[4] = b[4] = "";  // the time of the run
  EXPECT_EQ(a, b);
}

TEST_F(PcaRun, FailuresWriteNoResultFile) {
  const auto sample = WriteNef("sample.nef", 1, kSample, false);
  const auto single = WriteNef("single.nef", 1, {kSample[0]});
  const auto flat = WriteNef("flat.nef", 1, {{1, 0, 0, 1}, {1, 0, 0, 2}, {1, 0, 0, 3}});
  std::string text = ReadWholeFile(sample);
  // Takes the end off the last record, so the objects before it are still read first.
  const auto cut = WriteFile("cut.nef", text.substr(0, text.size() - 20));
  // The bad record is put after five good ones, so the run fails with statistics already gathered.
  const auto word = WriteFile("word.nef", text + "obj_6\r\n 1 2 x 4\r\n");
  const auto nan = WriteFile("nan.nef", text + "obj_6\r\n 1 2 nan 4\r\n");
  // 1e300 is itself finite and passes the record check, but its squared deviation, near 1e600, is
  // far above the largest double of about 1.8e308.
  const auto huge = WriteFile("huge.nef", text + "obj_6\r\n 1 1e300 2 4\r\n");
  // d1 is not analysed, but its mean is written all the same.
  const auto wide =
      WriteFile("wide.nef", text + "obj_6\r\n 1 2 3 1.7e308\r\nobj_7\r\n 1 2 3 -1.7e308\r\n");

  struct Case {
    const char* what;
    test_results::fs::path nef;
    std::vector<int> flags;
    bool correlation;
    PcaStatus status;
  } cases[] = {
      {"one object", single, kSampleFlags, false, PcaStatus::TooFewObjects},
      {"header only", WriteNef("empty.nef", 1, {}), kSampleFlags, false, PcaStatus::TooFewObjects},
      {"constant a1 in a correlation", flat, {1, 0, 0, 1}, true, PcaStatus::ConstantCoefficient},
      {"record cut short", cut, kSampleFlags, false, PcaStatus::RecordCutShort},
      {"a word for a number", word, kSampleFlags, false, PcaStatus::RecordCutShort},
      {"nan", nan, kSampleFlags, false, PcaStatus::NotFinite},
      {"a variance beyond the double range", huge, kSampleFlags, false, PcaStatus::NotFinite},
      {"a mean beyond the double range", wide, kSampleFlags, false, PcaStatus::NotFinite},
      {"no NEF file", Path("missing.nef"), kSampleFlags, false, PcaStatus::NefUnreadable},
      {"nothing analysed", sample, {-1, -1, -1, 0}, false, PcaStatus::BadRequest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one output path, and the check after each run shows at once which of them
    // left a file behind.
    const auto result = Path("out.pcr");
    EXPECT_EQ(Analyse(c.nef, result, 1, c.flags, c.correlation), static_cast<int>(c.status));
    EXPECT_FALSE(test_results::fs::exists(result));
  }
  // A result path naming the NEF file leaves the NEF file as it was.
  EXPECT_EQ(Analyse(sample, sample, 1, kSampleFlags), static_cast<int>(PcaStatus::ResultIsNef));
  // The bytes are compared, since the file's mere existence would not show that it had been
  // overwritten.
  EXPECT_EQ(ReadWholeFile(sample), text);
}

// Memory running out at any allocation of a run gives its own status and no
// result file, and the process goes on.
TEST_F(PcaRun, OutOfMemoryAnywhereReportsItsOwnStatus) {
  const auto nef = WriteNef("sample.nef", 1, kSample, false);
  const auto result = Path("out.pcr");
  // Written once, ahead of the rounds, so that preparing the request does not use up the
  // allocations being counted.
  const std::string request = WriteRequest(nef, result, 1, kSampleFlags).string();
  std::size_t granted = 0;
  // Each round raises the count by one until a run succeeds, which moves the failure through the
  // run from its first allocation to its last.
  for (;; ++granted) {
    int status = 0;
    {
      // The inner scope ends the failing before the checks below, which may allocate memory
      // themselves.
      FailingAllocations failing(granted);
      status = Tavoro(request.c_str());
    }
    if (status == 0) break;
    SCOPED_TRACE(granted);
    // ASSERT, not EXPECT: with a wrong status that never turned 0 the loop would not end.
    ASSERT_EQ(status, static_cast<int>(PcaStatus::OutOfMemory));
    ASSERT_FALSE(test_results::fs::exists(result));
  }
  // Guards against an empty proof: if no allocation had failed, the first round would have
  // succeeded with granted at 0.
  EXPECT_GT(granted, 10u) << "the run allocates";
}

TEST_F(PcaRun, ConstantCoefficientInACovarianceGivesAZeroEigenvalue) {
  const auto flat = WriteNef("flat.nef", 1, {{1, 0, 0, 1}, {1, 0, 0, 2}, {1, 0, 0, 3}});
  const auto result = Path("flat.pcr");
  ASSERT_EQ(Analyse(flat, result, 1, {1, 0, 0, 1}), 0);
  const PrincipalAxes axes = test_results::Axes(result);
  // a1 has variance 0 and d1 variance 1, with no covariance between them, so the eigenvalues are 1
  // and 0 and can be compared exactly. In a correlation the same data fails, as there the variance
  // is a divisor.
  EXPECT_EQ(axes.eigenvalues, (std::vector<double>{1, 0}));
}

TEST_F(PcaRun, RequestFileOutOfItsLayoutFails) {
  const auto nef = WriteNef("sample.nef", 1, kSample, false);
  // The result in the test's folder, not where the test runs.
  const std::string result = Path("r.pcr").string();
  // All lines but the flags: both paths, 2 header lines, N = 1, H = 1 and method 0. Cases that
  // change one of these numbers spell out the whole text.
  const std::string good = nef.string() + "\r\n" + result + "\r\n2\r\n1\r\n1\r\n0\r\n";
  // Each bad text breaks one rule. "N of 0" has no flag line because zero harmonics would need
  // none, so only the limit on N can refuse it; "two blanks" leaves the second flag empty.
  const struct {
    const char* what;
    std::string text;
    int status;
  } cases[] = {
      {"good", good + "1 1 1 0\r\n", 0},
      {"LF line ends", good + "1 1 1 0\n", 0},
      {"flag line missing", good, 1},
      {"five flags", good + "1 1 1 0 1\r\n", 1},
      {"flag 2", good + "1 1 2 0\r\n", 1},
      {"two blanks", good + "1  1 1 0\r\n", 1},
      {"method 2", nef.string() + "\r\n" + result + "\r\n2\r\n1\r\n1\r\n2\r\n1 1 1 0\r\n", 1},
      {"H above N", nef.string() + "\r\n" + result + "\r\n2\r\n1\r\n2\r\n0\r\n1 1 1 0\r\n", 1},
      {"N of 0", nef.string() + "\r\n" + result + "\r\n2\r\n0\r\n1\r\n0\r\n", 1},
      {"H of 0", nef.string() + "\r\n" + result + "\r\n2\r\n1\r\n0\r\n0\r\n1 1 1 0\r\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto request = WriteFile("~r.tmp", c.text);
    EXPECT_EQ(Tavoro(request.string().c_str()), c.status);
    EXPECT_TRUE(test_results::fs::exists(request)) << "the request file stays";
  }
  // A request that does not exist and a null path end with the same status as a malformed one.
  EXPECT_EQ(Tavoro(Path("none.tmp").string().c_str()), 1);
  EXPECT_EQ(Tavoro(nullptr), 1);
}

// Each path stands on a line of its own.
TEST(PcaRequest, APathWithALineBreakCannotBeWritten) {
  // Blanks and letters outside ASCII are allowed, since a path takes its whole line; CR and LF are
  // each refused on their own, without the other.
  const struct {
    const char* path;
    bool writable;
  } kCases[] = {
      {"/data/leaves 1.nef", true},
      {"/data/l\u00e4ufer.nef", true},
      {"/data/a\nb.nef", false},
      {"/data/a\rb.nef", false},
      {"\n", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(WritablePath(c.path), c.writable) << c.path;
}

TEST_F(PcaRun, SecondHarmonicMayNotBeConstant) {
  // Two objects with varying values would be enough for an analysis, so the flags alone cause the
  // failure: the fifth, -1, belongs to a2.
  const auto nef = WriteNef("two.nef", 2, {{1, 0, 0, 1, 1, 2, 3, 4}, {1, 0, 0, 2, 2, 3, 4, 6}});
  EXPECT_EQ(Analyse(nef, Path("r.pcr"), 2, {-1, -1, -1, 1, -1, 1, 1, 1}),
            static_cast<int>(PcaStatus::BadRequest));
}

}  // namespace
}  // namespace tellix
