// The four MANOVA statistics against R and the closed forms, their
// permutation tests, the pairwise tests and Holm's adjustment against its
// definition.
#include "analysis/manova_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/manova_test.h"
#include "analysis/p_adjustment.h"
#include "analysis/pairwise_manova.h"
#include "analysis/split_mix.h"
#include "analysis/testing/normal_sample.h"

namespace tellix {
namespace {

using testing::Groups;
using testing::NormalSample;
using testing::Sample;

// Three groups of five objects on three variables.
Sample SmallSample(int groups) {
  const double rows[][3] = {
      {2.1, 3.0, 1.2}, {2.5, 2.7, 0.8}, {1.9, 3.4, 1.1}, {2.8, 3.1, 1.6}, {2.2, 2.6, 0.9},
      {3.0, 3.3, 1.9}, {3.4, 2.9, 1.4}, {2.9, 3.8, 2.2}, {3.6, 3.5, 1.7}, {3.3, 3.0, 2.5},
      {2.4, 4.1, 2.0}, {2.7, 4.5, 1.5}, {2.0, 3.9, 2.4}, {2.6, 4.8, 1.8}, {2.3, 4.2, 2.9},
  };
  Sample sample;
  sample.data.resize(5 * groups, 3);
  std::vector<std::string> names;
  for (int i = 0; i < 5 * groups; ++i) {
    for (int k = 0; k < 3; ++k) sample.data(i, k) = rows[i][k];
    names.push_back(std::string(1, char('a' + i / 5)) + "_" + std::to_string(i));
  }
  sample.groups = Groups(names);
  return sample;
}

TEST(ManovaStatistics, EqualRsSummaryManova) {
  // summary(manova(x ~ g), test = ...)$stats of R 4.2.2 on SmallSample(3):
  // the statistic, approx F, num Df, den Df, Pr(>F).
  const struct {
    ManovaStatistic statistic;
    double value, f, df1, df2, p;
  } expected[] = {
      {ManovaStatistic::Pillai, 1.58750636322753, 14.1113853554506, 6, 22, 1.47399960749944e-06},
      {ManovaStatistic::Wilks, 4.16277089900683e-02, 13.0042377570665, 6, 20, 5.47579202977441e-06},
      {ManovaStatistic::HotellingLawley, 7.90911214621215, 11.8636682193182, 6, 18,
       2.04839249938291e-05},
      {ManovaStatistic::Roy, 4.67923894133469, 17.1572094515605, 3, 11, 1.8488418979494e-04},
  };
  const Sample sample = SmallSample(3);
  const ManovaTest test = TestManova(sample.data, sample.groups, ManovaStatistic::Pillai, 0, 1);
  for (const auto& e : expected) {
    SCOPED_TRACE(ManovaStatisticName(e.statistic));
    const ManovaApproximation& a = test.Of(e.statistic);
    EXPECT_NEAR(a.value, e.value, 1e-12 * e.value);
    EXPECT_NEAR(a.f, e.f, 1e-11 * e.f);
    EXPECT_EQ(a.df1, e.df1);
    EXPECT_NEAR(a.df2, e.df2, 1e-12);
    EXPECT_NEAR(a.pF, e.p, 1e-9 * e.p);
  }
}

TEST(ManovaStatistics, TwoGroupsGiveHotellingsExactFByEveryStatistic) {
  // Two groups: one eigenvalue, T^2 = n1 n2 / n d' S^-1 d with S the pooled
  // covariance, and F = (n - p - 1) / (p (n - 2)) T^2 on p and n - p - 1.
  const Sample sample = NormalSample({0, 0.8}, 9, 3, 4);
  const Eigen::MatrixXd a = sample.data.topRows(9), b = sample.data.bottomRows(9);
  const Eigen::VectorXd d = (a.colwise().mean() - b.colwise().mean()).transpose();
  const Eigen::MatrixXd ca = a.rowwise() - a.colwise().mean(),
                        cb = b.rowwise() - b.colwise().mean();
  const Eigen::MatrixXd pooled = (ca.transpose() * ca + cb.transpose() * cb) / 16;
  const double t2 = 81.0 / 18 * d.dot(pooled.inverse() * d);
  const double f = (18 - 3 - 1) / (3.0 * 16) * t2;
  const ManovaTest test = TestManova(sample.data, sample.groups, ManovaStatistic::Pillai, 0, 1);
  for (ManovaStatistic statistic : kManovaStatistics) {
    SCOPED_TRACE(ManovaStatisticName(statistic));
    EXPECT_NEAR(test.Of(statistic).f, f, 1e-10 * f);
    EXPECT_EQ(test.Of(statistic).df1, 3);
    EXPECT_NEAR(test.Of(statistic).df2, 14, 1e-12);
  }
  EXPECT_NEAR(test.Of(ManovaStatistic::HotellingLawley).value, t2 / 16, 1e-12 * t2);
  EXPECT_NEAR(test.Of(ManovaStatistic::Wilks).value, 1 / (1 + t2 / 16), 1e-13);
}

TEST(ManovaStatistics, OneVariableIsTheAnalysisOfVariance) {
  const Sample sample = NormalSample({0, 0.7}, 12, 1, 3);
  const Eigen::VectorXd x = sample.data.col(0);
  const double a = x.head(12).mean(), b = x.tail(12).mean(), m = x.mean();
  const double between = 12 * ((a - m) * (a - m) + (b - m) * (b - m));
  const double within =
      (x.head(12).array() - a).square().sum() + (x.tail(12).array() - b).square().sum();
  const ManovaTest test = TestManova(sample.data, sample.groups, ManovaStatistic::Pillai, 0, 1);
  EXPECT_NEAR(test.Of(ManovaStatistic::Pillai).value, between / (between + within), 1e-14);
  EXPECT_NEAR(test.Of(ManovaStatistic::Pillai).f, between / (within / 22), 1e-11);
  EXPECT_EQ(test.Of(ManovaStatistic::Pillai).df1, 1);
  EXPECT_EQ(test.Of(ManovaStatistic::Pillai).df2, 22);
  EXPECT_EQ(test.pPermutation, 1.0);  // no permutation drawn
}

// The permutation p of a statistic, counted directly: every relabelling
// recomputed from scratch by the F approximation's statistic.
double DirectPermutationP(const Sample& sample, ManovaStatistic statistic, int permutations,
                          std::uint64_t seed) {
  const double observed =
      TestManova(sample.data, sample.groups, statistic, 0, 1).Of(statistic).value;
  const bool smallerIsExtreme = statistic == ManovaStatistic::Wilks;
  int extreme = 0;
  for (int r = 0; r < permutations; ++r) {
    ObjectGroups shuffled = sample.groups;
    SplitMix::ForDraw(seed, r).Shuffle(shuffled.group);
    const double value = TestManova(sample.data, shuffled, statistic, 0, 1).Of(statistic).value;
    if (smallerIsExtreme ? value <= observed * (1 + 1e-12) : value >= observed * (1 - 1e-12))
      ++extreme;
  }
  return double(1 + extreme) / (1 + permutations);
}

TEST(ManovaTest, PermutesAnyStatisticAndRepeatsOnAnyNumberOfThreads) {
  const Sample sample = NormalSample({0, 0.4, 0.8}, 10, 2, 9);
  for (ManovaStatistic statistic : kManovaStatistics) {
    SCOPED_TRACE(ManovaStatisticName(statistic));
    const ManovaTest one = TestManova(sample.data, sample.groups, statistic, 199, 42, 1);
    const ManovaTest many = TestManova(sample.data, sample.groups, statistic, 199, 42, 7);
    EXPECT_EQ(one.pPermutation, many.pPermutation);
    EXPECT_EQ(one.permutations, 199);
    EXPECT_EQ(one.pPermutation, DirectPermutationP(sample, statistic, 199, 42));
  }
}

// Pillai's trace tr(B T^-1) of a labelling, from the group means.
double PillaiTrace(const Eigen::MatrixXd& data, const std::vector<int>& group, int groups) {
  const Eigen::RowVectorXd mean = data.colwise().mean();
  const Eigen::MatrixXd centred = data.rowwise() - mean;
  Eigen::MatrixXd between = Eigen::MatrixXd::Zero(data.cols(), data.cols());
  for (int g = 0; g < groups; ++g) {
    Eigen::RowVectorXd sum = Eigen::RowVectorXd::Zero(data.cols());
    int size = 0;
    for (Eigen::Index i = 0; i < data.rows(); ++i)
      if (group[i] == g) sum += centred.row(i), ++size;
    between += sum.transpose() * sum / size;
  }
  return (between * (centred.transpose() * centred).inverse()).trace();
}

TEST(ManovaTest, PermutationPApproachesTheExactPOfEveryRelabelling) {
  // Two objects apart from six: of the 28 relabellings, each as likely as
  // any other under a uniform shuffle, two reach the observed trace (the
  // observed labelling one of them), so p = 2 / 28. A shuffle that favours
  // some relabellings (Sattolo's, which draws only cycles, gives 0.048)
  // lies many standard errors off.
  const double rows[][2] = {{0.2, -1.0}, {-0.3, 0.0}, {2.3, -0.6}, {1.9, -1.2},
                            {1.4, -1.2}, {2.9, 0.0},  {3.2, -2.2}, {2.8, -1.7}};
  Sample sample;
  sample.data.resize(8, 2);
  std::vector<std::string> names;
  for (int i = 0; i < 8; ++i) {
    sample.data.row(i) << rows[i][0], rows[i][1];
    names.push_back(i < 2 ? "a_" + std::to_string(i) : "b_" + std::to_string(i - 2));
  }
  sample.groups = Groups(names);
  const double observed = PillaiTrace(sample.data, sample.groups.group, 2);
  std::vector<int> labels = sample.groups.group;
  int relabellings = 0, extreme = 0;
  do {
    ++relabellings;
    if (PillaiTrace(sample.data, labels, 2) >= observed * (1 - 1e-12)) ++extreme;
  } while (std::next_permutation(labels.begin(), labels.end()));
  ASSERT_EQ(relabellings, 28);
  ASSERT_EQ(extreme, 2);
  const double exact = 2.0 / 28;
  constexpr int kPermutations = 20000;
  const double p = TestManova(sample.data, sample.groups, ManovaStatistic::Pillai, kPermutations, 1)
                       .pPermutation;
  EXPECT_NEAR(p, exact, 4.5 * std::sqrt(exact * (1 - exact) / kPermutations));
}

TEST(PAdjustment, HolmEqualsItsStepDownDefinitionAndR) {
  // Holm rejects H_(1) ... H_(j) at level alpha while p_(i) <= alpha /
  // (m - i + 1) for every i <= j; a hypothesis's adjusted p is the smallest
  // alpha that rejects it, found here among the levels where a step changes.
  std::mt19937 random(3);
  std::uniform_real_distribution<double> uniform(0, 0.2);
  for (int trial = 0; trial < 20; ++trial) {
    std::vector<double> p(1 + trial % 7);
    for (double& value : p) value = uniform(random);
    if (p.size() > 2) p[2] = p[0];  // a tie
    const std::size_t m = p.size();
    std::vector<double> levels = {1.0};
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t rank = 1; rank <= m; ++rank) levels.push_back((m - rank + 1) * p[i]);
    std::sort(levels.begin(), levels.end());
    auto rejected = [&](double alpha, std::size_t h) {
      std::vector<double> sorted = p;
      std::sort(sorted.begin(), sorted.end());
      std::size_t count = 0;
      while (count < m && sorted[count] <= alpha / double(m - count)) ++count;
      return count > 0 && p[h] <= sorted[count - 1];
    };
    const std::vector<double> holm = HolmAdjusted(p), bonferroni = BonferroniAdjusted(p);
    for (std::size_t h = 0; h < m; ++h) {
      double smallest = 1;
      for (double alpha : levels)
        if (alpha <= 1 && rejected(alpha * (1 + 1e-12), h)) {
          smallest = alpha;
          break;
        }
      EXPECT_NEAR(holm[h], smallest, 1e-15) << "trial " << trial << ", p " << p[h];
      EXPECT_EQ(bonferroni[h], std::min(1.0, double(m) * p[h]));
    }
  }
  // R: p.adjust(c(0.01, 0.04, 0.03, 0.005, 0.5, 0.04), "holm").
  const std::vector<double> r = {0.05, 0.12, 0.12, 0.03, 0.50, 0.12};
  const std::vector<double> holm = HolmAdjusted({0.01, 0.04, 0.03, 0.005, 0.5, 0.04});
  for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(holm[i], r[i], 1e-15);
}

TEST(PairwiseManova, TestsEachPairOnItsOwnObjects) {
  // Groups 0 and 1 alike, group 2 far off.
  const Sample sample = NormalSample({0, 0, 6}, 10, 2, 5);
  const auto pairs = TestPairs(sample.data, sample.groups, ManovaStatistic::Wilks, 199, 1);
  ASSERT_EQ(pairs.size(), 3u);
  const int order[][2] = {{0, 1}, {0, 2}, {1, 2}};
  std::vector<double> p;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    ASSERT_TRUE(pairs[i].test) << pairs[i].refusal;
    EXPECT_EQ(pairs[i].first, order[i][0]);
    EXPECT_EQ(pairs[i].second, order[i][1]);
    p.push_back(pairs[i].test->pPermutation);
  }
  EXPECT_GT(p[0], 0.05);
  EXPECT_EQ(p[1], 1.0 / 200);
  EXPECT_EQ(p[2], 1.0 / 200);
  const auto holm = HolmAdjusted(p);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    EXPECT_EQ(pairs[i].pHolm, holm[i]);
    EXPECT_EQ(pairs[i].pBonferroni, std::min(1.0, 3 * p[i]));
  }
  // The pair's test is the test of its objects alone.
  const Sample twoGroups{
      sample.data.topRows(20),
      Groups({"g0_0", "g0_1", "g0_2", "g0_3", "g0_4", "g0_5", "g0_6", "g0_7", "g0_8", "g0_9",
              "g1_0", "g1_1", "g1_2", "g1_3", "g1_4", "g1_5", "g1_6", "g1_7", "g1_8", "g1_9"})};
  EXPECT_EQ(pairs[0].test->Of(ManovaStatistic::Wilks).value,
            TestManova(twoGroups.data, twoGroups.groups, ManovaStatistic::Wilks, 0, 1)
                .Of(ManovaStatistic::Wilks)
                .value);
}

TEST(PairwiseManova, APairTooSmallForTheVariablesIsNotTested) {
  Sample sample = NormalSample({0, 1, 2}, 3, 4, 5);
  sample.data.conservativeResize(9, 4);
  const auto pairs = TestPairs(sample.data, sample.groups, ManovaStatistic::Pillai, 9, 1);
  for (const PairTest& pair : pairs) {
    EXPECT_FALSE(pair.test);
    EXPECT_EQ(pair.refusal,
              "the analysis on 4 scores needs more than 4 objects beyond the number of groups; "
              "6 objects in 2 groups allow at most 3 scores");
  }
}

}  // namespace
}  // namespace tellix
