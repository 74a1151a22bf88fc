// Nested cross-validation against a direct loop that refits the PCA and
// the discriminant rule from scratch for every fold.
#include "analysis/nested_validation.h"

#include <gtest/gtest.h>

#include "analysis/testing/normal_sample.h"

namespace tellix {
namespace {

using testing::NormalSample;
using testing::Sample;

// The posteriors of the objects with `test[i]` set, from a PCA on the
// covariance (or correlation) matrix of the others, its first `k`
// components, and the linear discriminant rule on their scores.
Eigen::MatrixXd DirectPosteriors(const Sample& sample, const std::vector<bool>& test, int k,
                                 bool correlation) {
  const Eigen::Index n = sample.data.rows(), p = sample.data.cols();
  const int g = sample.groups.count();
  std::vector<Eigen::Index> train;
  for (Eigen::Index i = 0; i < n; ++i)
    if (!test[i]) train.push_back(i);
  const auto t = static_cast<Eigen::Index>(train.size());
  Eigen::MatrixXd x(t, p);
  for (Eigen::Index r = 0; r < t; ++r) x.row(r) = sample.data.row(train[r]);
  const Eigen::RowVectorXd mean = x.colwise().mean();
  Eigen::RowVectorXd scale = Eigen::RowVectorXd::Ones(p);
  // The spread comes from the training rows alone, with divisor t - 1. On the covariance matrix
  // the scale stays at one, so standardising only centres.
  for (Eigen::Index c = 0; c < p; ++c)
    if (correlation)
      scale[c] = std::sqrt((x.col(c).array() - mean[c]).square().sum() / double(t - 1));
  auto standardise = [&](const Eigen::RowVectorXd& row) {
    return Eigen::RowVectorXd((row - mean).array() / scale.array());
  };
  Eigen::MatrixXd z(t, p);
  for (Eigen::Index r = 0; r < t; ++r) z.row(r) = standardise(x.row(r));
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> pca(z.transpose() * z / double(t - 1));
  // The solver sorts eigenvalues in increasing order, so the last k columns are wanted. Here the
  // largest comes last, and the signs of the axes are arbitrary; neither matters, since the
  // distances below do not change when scores are reordered or flipped.
  const Eigen::MatrixXd axes = pca.eigenvectors().rightCols(k);  // the k largest
  const Eigen::MatrixXd scores = z * axes;

  Eigen::MatrixXd means = Eigen::MatrixXd::Zero(g, k);
  Eigen::VectorXd sizes = Eigen::VectorXd::Zero(g);
  for (Eigen::Index r = 0; r < t; ++r) {
    means.row(sample.groups.group[train[r]]) += scores.row(r);
    ++sizes[sample.groups.group[train[r]]];
  }
  for (int h = 0; h < g; ++h) means.row(h) /= sizes[h];
  Eigen::MatrixXd within = Eigen::MatrixXd::Zero(k, k);
  for (Eigen::Index r = 0; r < t; ++r) {
    const Eigen::VectorXd d =
        (scores.row(r) - means.row(sample.groups.group[train[r]])).transpose();
    within += d * d.transpose();
  }
  // The pooled covariance within groups has t - g degrees of freedom: 20 training objects in 3
  // groups give 17.
  const Eigen::MatrixXd inverse = (within / double(t - g)).inverse();
  // Rows of training objects stay zero, which lets a caller add up the matrices of several folds.
  Eigen::MatrixXd posteriors = Eigen::MatrixXd::Zero(n, g);
  for (Eigen::Index i = 0; i < n; ++i) {
    if (!test[i]) continue;
    // The left-out object is centred and scaled with the training mean and spread, never its own.
    const Eigen::RowVectorXd s = standardise(sample.data.row(i)) * axes;
    for (int h = 0; h < g; ++h) {
      const Eigen::VectorXd d = (s - means.row(h)).transpose();
      // The prior is the group's share of the training objects. The normal density's constant
      // factor is left out because it is the same for every group and cancels when the row is
      // divided by its sum.
      posteriors(i, h) = sizes[h] / double(t) * std::exp(-0.5 * d.dot(inverse * d));
    }
    posteriors.row(i) /= posteriors.row(i).sum();
  }
  return posteriors;
}

TEST(NestedValidation, LeaveOneOutEqualsADirectRefitLoop) {
  const Sample sample = NormalSample({0, 1.2, 2.4}, 7, 5, 3);
  for (bool correlation : {false, true}) {
    SCOPED_TRACE(correlation ? "correlation" : "covariance");
    // A default plan leaves one object out at a time, in a single repeat.
    const auto runs =
        ValidateNested(sample.data, correlation, sample.groups, {2, 4}, ValidationPlan{});
    ASSERT_TRUE(runs) << runs.status().message();
    ASSERT_EQ(runs->size(), 2u);
    for (const NestedAccuracy& run : *runs) {
      ASSERT_EQ(run.repeats.size(), 1u);
      const Classification& c = run.repeats[0];
      int right = 0;
      for (Eigen::Index i = 0; i < sample.data.rows(); ++i) {
        std::vector<bool> test(sample.data.rows(), false);
        test[i] = true;
        const Eigen::RowVectorXd expected =
            DirectPosteriors(sample, test, run.components, correlation).row(i);
        // Posteriors are compared within a tolerance, as the two computations round differently.
        EXPECT_LT((c.posteriors.row(i) - expected).cwiseAbs().maxCoeff(), 1e-9) << "object " << i;
        Eigen::Index best;
        expected.maxCoeff(&best);
        right += best == sample.groups.group[i];
      }
      EXPECT_EQ(c.accuracy, right / 21.0);
      // With a single repeat the mean is zero plus the accuracy divided by one, so it matches
      // exactly.
      EXPECT_EQ(run.mean, c.accuracy);
      EXPECT_EQ(run.confusion.sum(), 21);
    }
  }
}

TEST(NestedValidation, KFoldEqualsADirectRefitLoopOnStratifiedFolds) {
  const Sample sample = NormalSample({0, 1, 2}, 9, 4, 8);
  // Four folds, three repeats, seed 17; the same numbers are passed to StratifiedFolds below to
  // rebuild the folds the validation used.
  const ValidationPlan plan{ValidationScheme::KFold, 4, 3, 17};
  const auto runs = ValidateNested(sample.data, false, sample.groups, {3}, plan);
  ASSERT_TRUE(runs) << runs.status().message();
  const NestedAccuracy& run = (*runs)[0];
  ASSERT_EQ(run.repeats.size(), 3u);
  double low = 1, high = 0, sum = 0;
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    const std::vector<int> fold = StratifiedFolds(sample.groups, 4, 17, r);
    // Every fold holds two or three objects of each group of nine.
    for (int f = 0; f < 4; ++f)
      for (int g = 0; g < 3; ++g) {
        // Nine objects dealt in turn to four folds make two full rounds and one over, so one fold
        // gets three and the others two.
        int count = 0;
        for (std::size_t i = 0; i < fold.size(); ++i)
          count += fold[i] == f && sample.groups.group[i] == g;
        EXPECT_TRUE(count == 2 || count == 3) << "fold " << f << " group " << g;
      }
    Eigen::MatrixXd expected = Eigen::MatrixXd::Zero(27, 3);
    for (int f = 0; f < 4; ++f) {
      std::vector<bool> test(27);
      for (std::size_t i = 0; i < 27; ++i) test[i] = fold[i] == f;
      // Each object is tested in exactly one fold, so the sum fills every row once.
      expected += DirectPosteriors(sample, test, 3, false);
    }
    EXPECT_LT((run.repeats[r].posteriors - expected).cwiseAbs().maxCoeff(), 1e-9);
    low = std::min(low, run.repeats[r].accuracy);
    high = std::max(high, run.repeats[r].accuracy);
    sum += run.repeats[r].accuracy;
  }
  // Each repeat draws other folds.
  EXPECT_NE(StratifiedFolds(sample.groups, 4, 17, 0), StratifiedFolds(sample.groups, 4, 17, 1));
  // The extremes are picked from the accuracies, not computed, so they match exactly; the mean
  // adds up thirds where this test divides the sum once, hence its tolerance.
  EXPECT_EQ(run.low, low);
  EXPECT_EQ(run.high, high);
  EXPECT_NEAR(run.mean, sum / 3, 1e-15);
  // 27 objects classified in each of 3 repeats make 81.
  EXPECT_EQ(run.confusion.sum(), 81);
}

TEST(NestedValidation, AFoldTooSmallForTheScoresIsNamed) {
  // Leaving one of eight objects out keeps seven in two groups, so the scatter within groups has
  // rank at most 7 - 2 = 5 and cannot be inverted on 6 scores. Seven centred objects can still
  // span 6 components, so it is the discriminant rule that refuses, not the PCA.
  const Sample sample = NormalSample({0, 1}, 4, 6, 2);
  const auto runs = ValidateNested(sample.data, false, sample.groups, {6}, ValidationPlan{});
  EXPECT_EQ(runs.status().code(), StatusCode::Refused);
  // The message counts folds from 1, and validation stops at the first that fails, so fold 1 is
  // the one named.
  EXPECT_EQ(runs.status().message(),
            "fold 1 (training on 7 objects): on 6 scores: the scores are linearly dependent "
            "within the groups: use fewer components");
}

}  // namespace
}  // namespace tellix
