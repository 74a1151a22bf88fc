// Groups from names, the score file read back, the discriminant analysis
// and the MANOVA test on samples with known answers.
#include "analysis/discriminant_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "analysis/f_distribution.h"
#include "analysis/manova_test.h"
#include "analysis/object_groups.h"
#include "analysis/score_table.h"
#include "analysis/testing/normal_sample.h"
#include "formats/textio/text_reader.h"
#include "scores/score_file.h"

namespace tellix {
namespace {

using testing::Groups;
using testing::NormalSample;
using testing::Sample;

// Without an expression the group is the text before the first underscore, or the whole name if
// there is none; an empty start such as in "_3" gives no group. With an expression it is the
// captured part, or the whole match where nothing is captured, as "NL" shows.
TEST(ObjectGroups, DefaultRuleAndPatterns) {
  struct Case {
    const char* pattern;  // nullptr: the default rule
    const char* name;
    const char* group;  // nullptr: no group
  } cases[] = {
      {nullptr, "oak_12", "oak"},
      {nullptr, "oak", "oak"},
      {nullptr, "oak_leaf_3", "oak"},
      {nullptr, "_3", nullptr},
      {"sample_([a-z]+)", "sample_ovate_1", "ovate"},
      {"[A-Z]{2}", "img_NL_04", "NL"},
      {"^(site[0-9]+)-", "site12-a", "site12"},
      {"^(site[0-9]+)-", "other", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern ? c.pattern : "default") + " on " + c.name);
    // Both arms must have the same type, so the default pattern is wrapped in a Result like the
    // one FromExpression returns.
    const auto pattern =
        c.pattern ? GroupPattern::FromExpression(c.pattern) : Result<GroupPattern>(GroupPattern());
    ASSERT_TRUE(pattern) << pattern.status().message();
    const auto group = pattern->GroupOf(c.name);
    // Whether a group was found is compared first; the text is compared only when both sides have
    // one, so neither an empty optional nor a null pointer is read.
    EXPECT_EQ(group.has_value(), c.group != nullptr);
    if (group && c.group) {
      EXPECT_EQ(*group, c.group);
    }
  }
}

TEST(ObjectGroups, NumberedInOrderOfFirstAppearance) {
  // An index is given when a label is first seen, so "b" is 0 although it sorts after "a". The
  // group list runs per object and the sizes per label: "b" appears at positions 0 and 2, hence
  // size 2.
  const ObjectGroups groups = Groups({"b_1", "a_1", "b_2", "c_1", "a_2"});
  EXPECT_EQ(groups.labels, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(groups.group, (std::vector<int>{0, 1, 0, 2, 1}));
  EXPECT_EQ(groups.sizes, (std::vector<int>{2, 2, 1}));
}

TEST(ObjectGroups, RefusesANameWithoutGroupAndABadExpression) {
  // The expression itself is valid and fits "x_1"; only "y_2" fails, and that one name refuses the
  // whole assignment.
  const auto pattern = GroupPattern::FromExpression("^x_");
  ASSERT_TRUE(pattern);
  const auto groups = AssignGroups({"x_1", "y_2"}, *pattern);
  EXPECT_EQ(groups.status().code(), StatusCode::Refused);
  EXPECT_EQ(groups.status().message(),
            "the object \"y_2\" belongs to no group: the pattern finds nothing in it");
  const auto bad = GroupPattern::FromExpression("(unclosed");
  EXPECT_EQ(bad.status().code(), StatusCode::Refused);
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the message and leaves the reason after it open.
  EXPECT_EQ(bad.status().message().rfind("--groups \"(unclosed\" is no regular expression", 0), 0u)
      << bad.status().message();
}

// A backtracking matcher runs out of stack on the long name and takes
// hours on the nested repeats; every way through is walked at once here.
TEST(ObjectGroups, PatternsMatchLongNamesAndNestedRepeats) {
  const std::string longName = std::string(200000, 'a') + "_1";
  const auto wholeStem = GroupPattern::FromExpression("^(.*)_");
  ASSERT_TRUE(wholeStem) << wholeStem.status().message();
  // The only underscore stands after the 200000 letters, so the group must capture all of them.
  EXPECT_EQ(wholeStem->GroupOf(longName), longName.substr(0, 200000));
  const auto nested = GroupPattern::FromExpression("^((s*)*)*x");
  ASSERT_TRUE(nested) << nested.status().message();
  // With no x in the name there is no match, yet the 40 letters can be split among the nested
  // repeats in exponentially many ways.
  EXPECT_FALSE(nested->GroupOf(std::string(40, 's')));
  // One more, empty pass of the outer repeat would leave an empty capture; the pass that took both
  // letters is the one expected.
  EXPECT_EQ(nested->GroupOf("ssx_1"), "ss");
}

// The compiler reads a back-reference's number and a count's digits into a
// long without a check; neither reaches it.
TEST(ObjectGroups, RefusesBackReferencesAndCountsBeyondTheCompiler) {
  const struct {
    const char* expression;
    const char* why;
  } refused[] = {
      {"^(a)\\1", "a group pattern takes no back-reference"},
      {"\\1111111111111111111111", "a group pattern takes no back-reference"},
      {"a{2,12345678901234567890}", "a repeat count has more than 9 digits"},
  };
  // All three must be refused with a message of their own, before the expression is compiled. The
  // second has 22 digits after the backslash, and the third a count of 20 digits, both too long
  // for a 64-bit integer.
  for (const auto& c : refused) {
    const auto pattern = GroupPattern::FromExpression(c.expression);
    EXPECT_EQ(pattern.status().code(), StatusCode::Refused);
    EXPECT_EQ(pattern.status().message(),
              "--groups \"" + std::string(c.expression) + "\" is no regular expression: " + c.why);
  }
  // An escaped backslash before digits, and a count the compiler reads.
  const auto digits = GroupPattern::FromExpression("^(\\\\12)_a{1,20}");
  ASSERT_TRUE(digits) << digits.status().message();
  // Once the C++ escapes are resolved, the group holds an escaped backslash and the digits 12. It
  // therefore captures three characters, and the digits must not be taken for a back-reference.
  EXPECT_EQ(digits->GroupOf("\\12_a"), "\\12");
}

TEST(ScoreTable, ReadsWhatTheScoreWriterWrites) {
  std::ostringstream file;
  WriteScoreHeader(file, 2);
  WriteScoreName(file, "oak_1");
  // Three values are passed for two components, so the 9.0 must not reach the file.
  WriteScoreValues(file, {1.5, -2.25e-7, 9.0}, 2);
  WriteScoreName(file, "elm_1");
  WriteScoreValues(file, {0, 3}, 2);
  std::istringstream in(file.str());
  const auto table = ReadScoreTable(in);
  ASSERT_TRUE(table) << table.status().message();
  EXPECT_EQ(table->components, 2);
  EXPECT_EQ(table->names, (std::vector<std::string>{"oak_1", "elm_1"}));
  // The scores lie object after object in one vector: the first two belong to oak_1, the next two
  // to elm_1.
  EXPECT_EQ(table->scores, (std::vector<double>{1.5, -2.25e-7, 0, 3}));
}

TEST(ScoreTable, RefusesDamagedFiles) {
  const std::string header = "DATA_NAME\tPC1\tPC2\r\n";
  struct Case {
    const char* damage;
    std::string text;
    const char* error;
  } cases[] = {
      {"empty", "", "line 1 is not a score file header (DATA_NAME, PC1, PC2, ...)"},
      {"other header", "NAME\tPC1\r\n",
       "line 1 is not a score file header (DATA_NAME, PC1, PC2, ...)"},
      {"components out of order", "DATA_NAME\tPC2\r\n",
       "line 1 is not a score file header (DATA_NAME, PC1, PC2, ...)"},
      {"name without scores (a cut record)", header + "a_1\t1\t2\r\nb_1\r\n",
       "line 3 does not hold a name and 2 scores"},
      {"no line end", header + "a_1\t1\t2\r\nb_1\t1\t2", "line 3 is cut short: it has no line end"},
      {"a score too many", header + "a_1\t1\t2\t3\r\n", "line 2 does not hold a name and 2 scores"},
      {"no number", header + "a_1\t1\tx\r\n", "line 2: \"x\" is no score"},
      {"trailing letters", header + "a_1\t1\t2e0z\r\n", "line 2: \"2e0z\" is no score"},
      {"out of range", header + "a_1\t1\t1e999\r\n", "line 2: \"1e999\" is no score"},
      // Read cut at the longest line kept, the last score was 0.
      {"a line longer than the reader keeps",
       header + "a_1\t1\t" + std::string(kMaxLineLength, '0') + "2\r\n",
       "line 2: expected a line of at most 65535 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    std::istringstream in(c.text);
    const auto table = ReadScoreTable(in);
    EXPECT_EQ(table.status().code(), StatusCode::Damaged);
    EXPECT_EQ(table.status().message(), c.error);
  }
}

TEST(ScoreTable, AFileCutAtAnyByteIsReadOrRefusedWhole) {
  std::ostringstream file;
  WriteScoreHeader(file, 3);
  for (int i = 0; i < 4; ++i) {
    WriteScoreName(file, "leaf_" + std::to_string(i));
    WriteScoreValues(file, {i * 0.5, -1.25e-3 * i, 7e10}, 3);
  }
  const std::string text = file.str();
  // Sizes run from the empty text to one byte short of the whole, so a cut falls inside the
  // header, a name, a score and a line end.
  for (std::size_t size = 0; size < text.size(); ++size) {
    SCOPED_TRACE(size);
    std::istringstream in(text.substr(0, size));
    const auto table = ReadScoreTable(in);
    // A score that lost its last digits can still parse as a number, so a cut record has to be
    // refused and not read with a wrong value. A cut right after a line end leaves a valid,
    // shorter table.
    if (!table) {
      EXPECT_EQ(table.status().code(), StatusCode::Damaged);
      continue;
    }
    // What is read is a whole prefix of the objects, each with its scores.
    EXPECT_EQ(table->components, 3);
    EXPECT_LE(table->objects(), 4);
    EXPECT_EQ(table->scores.size(), 3u * table->objects());
    // The names must be the first ones in their written order, with no gap and no shortened name.
    for (int i = 0; i < table->objects(); ++i)
      EXPECT_EQ(table->names[i], "leaf_" + std::to_string(i));
  }
}

TEST(Discriminate, SeparatedGroupsAreTellApartAndTheTestIsAtItsFloor) {
  // The centres lie so far apart that leaving any one object out still puts it in its own group.
  const Sample sample = NormalSample({0, 8, 16}, 20, 4, 7);
  const auto result = Discriminate(sample.data, sample.groups);
  ASSERT_TRUE(result) << result.status().message();
  EXPECT_EQ(result->leaveOneOut.accuracy, 1.0);
  // The rows are the true groups: 20 on the diagonal and zeros elsewhere mean that no object
  // crossed over.
  EXPECT_EQ(result->leaveOneOut.confusion,
            (Eigen::Matrix3i() << 20, 0, 0, 0, 20, 0, 0, 0, 20).finished());
  ASSERT_EQ(result->axisProportions.size(), 2u);
  // The groups differ along one direction only: the first axis holds it all.
  EXPECT_GT(result->axisProportions[0], 0.99);
  EXPECT_NEAR(result->axisProportions[0] + result->axisProportions[1], 1.0, 1e-12);
  for (Eigen::Index i = 0; i < result->leaveOneOut.posteriors.rows(); ++i)
    EXPECT_NEAR(result->leaveOneOut.posteriors.row(i).sum(), 1.0, 1e-12);

  const ManovaTest test = TestManova(sample.data, sample.groups, ManovaStatistic::Pillai, 999, 1);
  // The observed statistic counts as one of the arrangements, so when none of the 999 permutations
  // reaches it, p is (0 + 1) / (999 + 1) = 0.001, the lowest value possible.
  EXPECT_EQ(test.pPermutation, 1.0 / 1000);
  const ManovaApproximation& pillai = test.Of(ManovaStatistic::Pillai);
  EXPECT_LT(pillai.pF, 1e-10);
  EXPECT_GT(pillai.value, 0.9);
  EXPECT_LE(pillai.value, 2.0);  // at most min(K, G - 1)
}

TEST(Discriminate, GroupsOfOnePopulationAreNotTellApart) {
  // All three centres are equal, so whatever separation the analysis finds is chance.
  const Sample sample = NormalSample({0, 0, 0}, 30, 3, 11);
  const auto result = Discriminate(sample.data, sample.groups);
  ASSERT_TRUE(result) << result.status().message();
  EXPECT_LT(result->leaveOneOut.accuracy, 0.55);  // chance is 1 / 3
  // Here the permutation p must stay above the usual 0.05, the opposite of the separated sample,
  // which reaches the floor.
  const ManovaTest test = TestManova(sample.data, sample.groups, ManovaStatistic::Pillai, 999, 1);
  EXPECT_GT(test.pPermutation, 0.05);
  // The F approximations and the permutations tell the same story.
  for (ManovaStatistic statistic : kManovaStatistics) {
    SCOPED_TRACE(ManovaStatisticName(statistic));
    EXPECT_GT(test.Of(statistic).pF, 0.05);
    if (statistic != ManovaStatistic::Roy) {  // an upper bound on F, so a lower one on p
      // The tolerance is wide because one side is an approximation and the other an estimate from
      // 999 random permutations.
      EXPECT_NEAR(test.pPermutation, test.Of(statistic).pF, 0.1);
    }
  }
}

// The posteriors of object `left` from a fit on all the other objects,
// computed from scratch.
Eigen::VectorXd PosteriorsWithout(const Sample& sample, int left) {
  // The means and the scatter are built in two passes, since the deviations need the finished
  // means. No step uses the update formulas of LeaveOneOut, so an error there cannot cancel out
  // here.
  const Eigen::Index n = sample.data.rows(), k = sample.data.cols();
  const int g = sample.groups.count();
  Eigen::MatrixXd means = Eigen::MatrixXd::Zero(g, k);
  Eigen::VectorXd sizes = Eigen::VectorXd::Zero(g);
  for (Eigen::Index i = 0; i < n; ++i)
    if (i != left) {
      means.row(sample.groups.group[i]) += sample.data.row(i);
      ++sizes[sample.groups.group[i]];
    }
  for (int h = 0; h < g; ++h) means.row(h) /= sizes[h];
  Eigen::MatrixXd within = Eigen::MatrixXd::Zero(k, k);
  for (Eigen::Index i = 0; i < n; ++i)
    if (i != left) {
      const Eigen::VectorXd d =
          (sample.data.row(i) - means.row(sample.groups.group[i])).transpose();
      within += d * d.transpose();
    }
  // n - 1 objects remain and g means are estimated from them, so the divisor is n - 1 - g, as in
  // LeaveOneOut: 24 objects in 3 groups give 20.
  const Eigen::MatrixXd inverse = (within / double(n - 1 - g)).inverse();
  Eigen::VectorXd p(g);
  for (int h = 0; h < g; ++h) {
    const Eigen::VectorXd d = (sample.data.row(left) - means.row(h)).transpose();
    // The prior uses the full group size over n, with the left-out object counted, because
    // LeaveOneOut does the same; 8 of 24 gives 1/3. The normal density's constant factor is left
    // out, as it is the same for each group and cancels when the result is divided by its sum.
    p[h] = double(sample.groups.sizes[h]) / double(n) * std::exp(-0.5 * d.dot(inverse * d));
  }
  return p / p.sum();
}

TEST(Discriminate, LeaveOneOutEqualsAFitWithoutTheObject) {
  // Centres this close make the groups overlap, which keeps many posteriors away from 0 and 1,
  // where an error in the update would hardly show.
  const Sample sample = NormalSample({0, 1, 2}, 8, 3, 5);
  const auto result = Discriminate(sample.data, sample.groups);
  ASSERT_TRUE(result) << result.status().message();
  for (int i = 0; i < sample.data.rows(); ++i) {
    SCOPED_TRACE(i);
    const Eigen::VectorXd expected = PosteriorsWithout(sample, i);
    // The largest difference over the groups is held to rounding level, as the update is exact
    // algebra and not an approximation.
    EXPECT_LT((result->leaveOneOut.posteriors.row(i).transpose() - expected).cwiseAbs().maxCoeff(),
              1e-10);
  }
}

TEST(Discriminate, RefusesSamplesTooSmallForIt) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    int variables;
    const char* error;
  } cases[] = {
      {"one group", {"a_1", "a_2", "a_3"}, 1, "the objects form 1 group; at least two are needed"},
      {"a group of one",
       {"a_1", "a_2", "b_1", "a_3"},
       1,
       "the group \"b\" holds 1 object; every group needs at least two"},
      {"K equal to objects less groups",
       {"a_1", "a_2", "a_3", "b_1", "b_2"},
       3,
       "the analysis on 3 scores needs more than 3 objects beyond the number of groups; "
       "5 objects in 2 groups allow at most 2 scores"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ObjectGroups groups = Groups(c.names);
    // The values do not matter: the refusal depends on the counts of objects, groups and variables
    // alone and comes before any arithmetic on the data.
    const Eigen::MatrixXd data = Eigen::MatrixXd::Random(c.names.size(), c.variables);
    const auto result = Discriminate(data, groups);
    EXPECT_EQ(result.status().code(), StatusCode::Refused);
    EXPECT_EQ(result.status().message(), c.error);
  }
  // One variable short of the limit is analysed.
  const ObjectGroups groups = Groups({"a_1", "a_2", "a_3", "b_1", "b_2"});
  // 5 - 2 = 3 and 2 is below it. One object out then leaves 5 - 1 - 2 = 2 degrees of freedom, just
  // enough for a scatter of two variables.
  EXPECT_TRUE(DiscriminantRefusal(5, 2, groups).ok());
}

TEST(Discriminate, RefusesScoresDependentWithinGroups) {
  Sample sample = NormalSample({0, 3}, 10, 3, 2);
  for (double weight : {2.0, 0.1, 1e-3}) {  // the last two dependent but for rounding
    SCOPED_TRACE(weight);
    // The third column is a combination of the other two, so the within scatter is singular in
    // exact arithmetic. Rounding can leave it a tiny positive eigenvalue, so a plain Cholesky
    // factorisation might succeed; the conditioning check has to catch it.
    sample.data.col(2) = 0.3 * sample.data.col(0) - weight * sample.data.col(1);
    const auto result = Discriminate(sample.data, sample.groups);
    EXPECT_EQ(result.status().code(), StatusCode::Refused);
    EXPECT_EQ(result.status().message(),
              "the scores are linearly dependent within the groups: use fewer components");
  }
  // Independent scores of very different spread, as the first and the last
  // components have, are analysed.
  Sample spread = NormalSample({0, 3}, 10, 3, 2);
  // Scaling a column by 1e-5 scales its own scatter by 1e-10. The matrix then looks nearly
  // singular by its raw eigenvalues although no column depends on another, so the check must not
  // be misled by scale.
  spread.data.col(2) *= 1e-5;
  const auto analysed = Discriminate(spread.data, spread.groups);
  EXPECT_TRUE(analysed) << analysed.status().message();
}

TEST(FUpperTail, MatchesTheClosedFormForTwoNumeratorDegrees) {
  // With df1 = 2: P(F > f) = (1 + 2 f / df2)^(-df2 / 2).
  for (double df2 : {1.0, 5.0, 30.0, 400.0})
    for (double f : {0.01, 0.5, 1.0, 3.0, 20.0}) {
      // Large f takes the direct branch of RegularisedBeta and small f the mirrored one: for df2 =
      // 30 the switch lies at x = 16/18, with x about 0.43 at f = 20 and 0.999 at f = 0.01.
      SCOPED_TRACE(std::to_string(df2) + " " + std::to_string(f));
      const double exact = std::pow(1 + 2 * f / df2, -df2 / 2);
      // The relative part governs ordinary values. Below about 0.001 the fixed 1e-13 takes over,
      // as for df2 = 400 and f = 20, where the tail is only about 5e-9.
      EXPECT_NEAR(FUpperTail(f, 2, df2), exact, 1e-13 + 1e-10 * exact);
    }
  // Zero is answered by the guard before any series is evaluated, so exact equality can be asked
  // for.
  EXPECT_EQ(FUpperTail(0, 3, 4), 1.0);
}

}  // namespace
}  // namespace tellix
