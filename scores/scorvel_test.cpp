/*
 * Runs the score library on small generated result files and checks the score files it writes and
 * the ones it must leave alone. The fixture writes a NEF sample and analyses it before each test;
 * Score then calls the exported Scorvel, and ReadScores turns the output back into numbers.
 * ExpectScores compares those numbers with a projection worked out here from the two input files,
 * so an error in the library's own projection does not hide itself. Where the wording of a failure
 * matters, the tests call ScoreObjects, because Scorvel returns only 0 or 1.
 */
#include "scores/scorvel.h"
#include "scores/scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "formats/textio/number_parse.h"
#include "pca/principal_axes.h"
#include "pca/result_file.h"
#include "scores/projection.h"
#include "test_support/failing_allocations.h"
#include "test_support/result_fixtures.h"

namespace tellix {
namespace {

using test_results::Object;
using test_results::fs::path;

// Twelve objects of two harmonics with a1, b1, c1 constant: P = 5.
std::vector<Object> Sample(double shift = 0) {
  std::vector<Object> objects;
  for (int o = 0; o < 12; ++o) {
    // The shift moves the four coefficients that depend on t; the last one depends on o alone.
    // Object 0 without a shift has t = 0 and so the varying values 0.5, 0.2, 0, 0, 0.
    const double t = o * 0.7 + shift;
    objects.push_back({1, 0, 0, 0.5 + 0.1 * std::sin(t), 0.2 * std::cos(2 * t), 0.05 * t,
                       -0.1 * std::sin(3 * t), 0.01 * o * o});
  }
  return objects;
}

// Row i of `scores` belongs to `names[i]`. The header keeps its name column, so score column j
// stands under `header[j + 1]`.
struct ScoreTable {
  std::vector<std::string> header;
  std::vector<std::string> names;
  std::vector<std::vector<double>> scores;
};

// Splits at each tab and keeps empty fields: "a\t" gives "a" and "". The piece after the last tab
// is added outside the loop, so even an empty line gives one field, and callers may read fields[0]
// unchecked.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

ScoreTable ReadScores(const path& file) {
  ScoreTable table;
  const auto lines = test_results::Lines(file);
  // Without a first line there is no header to split; the empty table then fails the callers' size
  // checks.
  if (lines.empty()) return table;
  table.header = Fields(lines[0]);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = Fields(lines[i]);
    table.names.push_back(fields[0]);
    std::vector<double> row;
    // Field 0 is the object's name, so the numbers start at 1.
    for (std::size_t f = 1; f < fields.size(); ++f) row.push_back(ParseStrtod(fields[f]));
    table.scores.push_back(row);
  }
  return table;
}

// Gives each test a fresh NEF file and its PCA result, from which the five varying coefficients
// yield five components. A failed assertion in SetUp keeps the test body from running on a missing
// result.
class ScorvelTest : public test_results::ResultFiles {
 protected:
  void SetUp() override {
    nef_ = WriteNef("sample.nef", 2, Sample());
    result_ = Path("sample.pcr");
    ASSERT_EQ(Analyse(nef_, result_, 2, FirstHarmonicFlags(2)), 0);
  }

  int Score(int count, const path& nef, const path& result, const path& score) {
    // The temporary strings live until the end of the whole call expression, so the pointers stay
    // valid while Scorvel runs.
    return Scorvel(count, nef.string().c_str(), result.string().c_str(), score.string().c_str());
  }

  // Every score as printed against (x - m) . E computed here from the files.
  void ExpectScores(const path& nef, const path& result, const ScoreTable& table) {
    const PrincipalAxes axes = test_results::Axes(result);
    const auto objects = test_results::NefObjects(nef);
    ASSERT_EQ(table.scores.size(), objects.size());
    // Positions within an object's eight coefficients: 0, 1 and 2 are the constant a1, b1, c1 and
    // take no part. The means are indexed by these positions, the eigenvectors by the place k in
    // this list, so k = 0 pairs coefficient 3 with the first eigenvector element.
    const std::vector<int> analysed = {3, 4, 5, 6, 7};
    for (std::size_t o = 0; o < objects.size(); ++o)
      for (int j = 0; j < axes.size; ++j) {
        double score = 0;
        for (int k = 0; k < axes.size; ++k)
          score += (objects[o][analysed[k]] - axes.means[analysed[k]]) * axes.Eigenvector(j, k);
        // Six decimals in the mantissa round by at most half a unit of the last one, which is
        // never more than 5e-7 of the value. For 1.234567e-01 that is 5e-8, within the allowed
        // 6.2e-8. The tiny added term gives a score of exactly zero a bound above zero.
        EXPECT_NEAR(table.scores[o][j], score, 5e-7 * std::abs(score) + 1e-300);
      }
  }

  path nef_, result_;
};

TEST_F(ScorvelTest, OutOfMemoryTellsTheErrorStreamAndEndsWithStatus1) {
  // The strings are made before the statement, so that no path has to be built while allocations
  // fail. EXPECT_EXIT runs the statement in a child process, which lets the test go on after the
  // library ends it.
  const std::string nef = nef_.string(), result = result_.string(), score = Path("out.pcs");
  EXPECT_EXIT(
      {
        FailingAllocations failing;
        Scorvel(2, nef.c_str(), result.c_str(), score.c_str());
      },
      ::testing::ExitedWithCode(1), "^insufficient memory available\n$");
}

TEST_F(ScorvelTest, ScoresEveryObjectOnEveryComponent) {
  const path score = Path("sample.pcs");
  ASSERT_EQ(Score(5, nef_, result_, score), 0);
  const ScoreTable table = ReadScores(score);
  EXPECT_EQ(table.header,
            (std::vector<std::string>{"DATA_NAME", "PC1", "PC2", "PC3", "PC4", "PC5"}));
  ASSERT_EQ(table.names.size(), 12u);
  EXPECT_EQ(table.names[0], "obj_1");
  EXPECT_EQ(table.names[11], "obj_12");
  ExpectScores(nef_, result_, table);

  // The scores of the analysed objects have mean 0 and variance lambda_j.
  const PrincipalAxes axes = test_results::Axes(result_);
  for (int j = 0; j < 5; ++j) {
    double sum = 0, squares = 0;
    // The squares are summed without taking off a mean, since the check on `sum` shows that it is
    // zero.
    for (const auto& row : table.scores) sum += row[j], squares += row[j] * row[j];
    EXPECT_NEAR(sum / 12, 0, 1e-6);
    // The divisor is 11, one less than the twelve objects, to match the eigenvalues. The tolerance
    // is scaled by the first eigenvalue for every component, because a bound relative to a very
    // small eigenvalue would be too tight for printed scores.
    EXPECT_NEAR(squares / 11, axes.eigenvalues[j], 1e-6 * axes.eigenvalues[0]);
  }
}

TEST_F(ScorvelTest, ScoreLineForm) {
  const path score = Path("sample.pcs");
  ASSERT_EQ(Score(2, nef_, result_, score), 0);
  const auto lines = test_results::Lines(score);
  EXPECT_EQ(lines[0], "DATA_NAME\tPC1\tPC2");
  const auto fields = Fields(lines[1]);
  // The name and two scores. This must hold before the loop reads fields 1 and 2.
  ASSERT_EQ(fields.size(), 3u);
  for (std::size_t f = 1; f < 3; ++f) {
    // "%.6e": sign, one digit, point, six digits, "e", sign, two digits
    EXPECT_TRUE(std::regex_match(fields[f], std::regex(R"(-?\d\.\d{6}e[-+]\d\d)"))) << fields[f];
  }
}

TEST_F(ScorvelTest, CountOneWritesOneColumnOfTheFullProjection) {
  const path score = Path("one.pcs");
  ASSERT_EQ(Score(1, nef_, result_, score), 0);
  const ScoreTable one = ReadScores(score);
  ASSERT_EQ(Score(5, nef_, result_, Path("all.pcs")), 0);
  const ScoreTable all = ReadScores(Path("all.pcs"));
  EXPECT_EQ(one.header, (std::vector<std::string>{"DATA_NAME", "PC1"}));
  for (std::size_t o = 0; o < one.scores.size(); ++o) {
    ASSERT_EQ(one.scores[o].size(), 1u);
    // Exact equality is right here: both numbers are parsed from printed text, and the same score
    // prints the same digits whatever the count.
    EXPECT_EQ(one.scores[o][0], all.scores[o][0]);
  }
  // The projection computes the leading scores only, the same as before.
  const PrincipalAxes axes = test_results::Axes(result_);
  std::vector<double> leading, every;
  ProjectObject(axes, {3, 4, 5, 6, 7}, test_results::NefObjects(nef_)[0], 2, leading);
  ProjectObject(axes, {3, 4, 5, 6, 7}, test_results::NefObjects(nef_)[0], 5, every);
  ASSERT_EQ(leading.size(), 2u);
  // Compared without a tolerance, so asking for fewer components must not change the arithmetic of
  // the leading ones.
  EXPECT_EQ(leading, std::vector<double>(every.begin(), every.begin() + 2));
}

TEST_F(ScorvelTest, AnotherNefFileIsScoredWithTheResultsMeans) {
  // The shift gives this file means of its own. ExpectScores takes the means from the result file,
  // so scores centred on the new file's means would not match.
  const path other = WriteNef("other.nef", 2, Sample(0.3));
  const path score = Path("other.pcs");
  ASSERT_EQ(Score(5, other, result_, score), 0);
  ExpectScores(other, result_, ReadScores(score));
}

TEST_F(ScorvelTest, CorrelationResultIsScoredWithTheSameFormula) {
  const path correlation = Path("correlation.pcr");
  ASSERT_EQ(Analyse(nef_, correlation, 2, FirstHarmonicFlags(2), true), 0);
  const path score = Path("correlation.pcs");
  ASSERT_EQ(Score(5, nef_, correlation, score), 0);
  // The expected value is again (x - m) . E, with no division by a standard deviation.
  ExpectScores(nef_, correlation, ReadScores(score));
}

// A failure while the objects are read leaves no score file, and an older
// one as it was.
TEST_F(ScorvelTest, FailuresAmongTheObjectsLeaveTheScoreFileAsItWas) {
  const std::string text = ReadWholeFile(nef_);
  const auto last = text.rfind("obj_12");
  // Finite coefficients whose projection overflows.
  std::vector<Object> far = Sample();
  // Each value is finite, just below the largest double of about 1.797e308, but sums of such terms
  // can pass it. Index 2 is the third object, hence record 3 and obj_3 in the message below.
  far[2] = {1, 0, 0, 1.7e308, 1.7e308, 1.7e308, 1.7e308, 1.7e308};
  const struct {
    const char* what;
    std::string nef;
  } cases[] = {
      {"header lines only", "#CONST 1 1 1 0\r\n#HARMO 2\r\n"},
      {"no line at all", ""},
      {"the last record cut short", text.substr(0, last + 40)},
      {"scores that overflow", ReadWholeFile(WriteNef("far.nef", 2, far))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const path nef = WriteFile("failing.nef", c.nef), score = Path("failing.pcs");
    // The round before left "older scores" under this name, which would defeat the check that a
    // failure creates no file.
    test_results::fs::remove(score);
    EXPECT_EQ(Score(3, nef, result_, score), 1);
    EXPECT_FALSE(test_results::fs::exists(score));
    // The second call meets an existing file, which must keep its content through the same
    // failure.
    WriteFile("failing.pcs", "older scores");
    EXPECT_EQ(Score(3, nef, result_, score), 1);
    EXPECT_EQ(ReadWholeFile(score), "older scores");
  }
  const path farNef = WriteNef("far.nef", 2, far);
  EXPECT_EQ(ScoreObjects(3, farNef, result_, Path("far.pcs")).message(),
            farNef.string() +
                ": the scores of record 3 (obj_3) overflow: its coefficients lie too far from the "
                "means");
}

TEST_F(ScorvelTest, FailuresBeforeTheScoreFileLeaveNone) {
  const std::string text = ReadWholeFile(result_);
  auto damaged = [&](const std::string& from, const std::string& to) {
    return WriteFile("damaged.pcr", test_results::Replaced(text, from, to));
  };
  const struct {
    const char* what;
    int count;
    path nef, result;
  } cases[] = {
      {"count 0", 0, nef_, result_},
      {"count above P", 6, nef_, result_},
      {"no result file", 1, nef_, Path("missing.pcr")},
      {"no NEF file", 1, Path("missing.nef"), result_},
      {"eigenvector block 5 x 4", 1, nef_,
       damaged("[EIGEN VECTOR]\r\n5 5", "[EIGEN VECTOR]\r\n5 4")},
      {"no NumHarm", 1, nef_, damaged("NumHarm", "Harmonics")},
      {"100000 components", 1, nef_, damaged("NumPrinComp\r\n5", "NumPrinComp\r\n100000")},
      {"-3 components", 1, nef_, damaged("NumPrinComp\r\n5", "NumPrinComp\r\n-3")},
      {"4 components", 1, nef_, damaged("NumPrinComp\r\n5", "NumPrinComp\r\n4")},
      {"no object analysed", 1, nef_, damaged("NumData\r\n12", "NumData\r\n0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The name is shared by all rounds and not removed between them, so a score file left by one
    // round would also fail the later ones.
    const path score = Path("none.pcs");
    EXPECT_EQ(Score(c.count, c.nef, c.result, score), 1);
    EXPECT_FALSE(test_results::fs::exists(score));
  }
  // The failure names the line and what it must hold.
  const path counts = damaged("NumPrinComp\r\n5", "NumPrinComp\r\n-3");
  EXPECT_EQ(ScoreObjects(1, nef_, counts, Path("none.pcs")).message(),
            counts.string() +
                ": line 19: expected the number of principal components, equal to the 5 analysed "
                "coefficients");
}

TEST_F(ScorvelTest, NeverEmptiesAnInputFile) {
  // The contents are read before the calls, because a return value of 1 alone would not show that
  // an input had already been emptied.
  const std::string nefText = ReadWholeFile(nef_), resultText = ReadWholeFile(result_);
  EXPECT_EQ(Score(1, nef_, result_, nef_), 1);
  EXPECT_EQ(Score(1, nef_, result_, result_), 1);
  EXPECT_EQ(ReadWholeFile(nef_), nefText);
  EXPECT_EQ(ReadWholeFile(result_), resultText);
  // Scorvel tests its pointers before it makes paths from them; building a path from a null
  // pointer would be undefined.
  EXPECT_EQ(Scorvel(1, nullptr, nullptr, nullptr), 1);
}

}  // namespace
}  // namespace tellix
