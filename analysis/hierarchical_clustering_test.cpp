// Hierarchical clustering against the Lance-Williams updates done by hand,
// Ward's closed form, and R's hclust.
#include "analysis/hierarchical_clustering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tellix {
namespace {

Eigen::MatrixXd Column(std::initializer_list<double> values) {
  Eigen::MatrixXd data(static_cast<Eigen::Index>(values.size()), 1);
  Eigen::Index i = 0;
  for (double v : values) data(i++, 0) = v;
  return data;
}

TEST(HierarchicalClustering, HeightsAreTheLanceWilliamsUpdatesByHand) {
  // Five objects on a line: 0, 1, 3.5, 7, 9. Each linkage first joins
  // {0, 1} at 1 and {7, 9} at 2. Then, with d2 the squared distances:
  // Ward: d2({0,1}, 3.5) = (2 * 3.5^2 + 2 * 2.5^2 - 1 * 1) / 3 = 12, below
  //   d2(3.5, {7,9}) = (2 * 12.25 + 2 * 30.25 - 4) / 3 = 27, so {0,1,3.5}
  //   joins at sqrt(12). With d2({0,1}, 7) = (2 * 49 + 2 * 36 - 1) / 3 = 169 / 3
  //   and d2({0,1}, 9) = (2 * 81 + 2 * 64 - 1) / 3 = 289 / 3, the join of 7
  //   and 9 gave d2({0,1}, {7,9}) = (3 * 169 / 3 + 3 * 289 / 3 - 2 * 4) / 4 =
  //   112.5, and the last join is (4 * 112.5 + 3 * 27 - 2 * 12) / 5 = 101.4,
  //   at sqrt(101.4).
  // Average: ({0,1}, 3.5) = (3.5 + 2.5) / 2 = 3 below (3.5, {7,9}) = 4.5;
  //   the last join the mean of the six distances, 39 / 6 = 6.5.
  // Complete: ({0,1}, 3.5) = 3.5 below (3.5, {7,9}) = 5.5; the last 9.
  const struct {
    Linkage linkage;
    double heights[4];
  } cases[] = {
      {Linkage::Ward, {1, 2, std::sqrt(12.0), std::sqrt(101.4)}},
      {Linkage::Average, {1, 2, 3, 6.5}},
      {Linkage::Complete, {1, 2, 3.5, 9}},
  };
  const Eigen::MatrixXd data = Column({0, 1, 3.5, 7, 9});
  for (const auto& c : cases) {
    SCOPED_TRACE(LinkageWord(c.linkage));
    const ClusterTree tree = ClusterObjects(data, c.linkage);
    ASSERT_EQ(tree.merges.size(), 4u);
    for (int m = 0; m < 4; ++m) EXPECT_NEAR(tree.merges[m].height, c.heights[m], 1e-12) << m;
    EXPECT_EQ(tree.merges[0].first, 0);
    EXPECT_EQ(tree.merges[0].second, 1);
    EXPECT_EQ(tree.merges[2].size, 3);
    EXPECT_EQ(tree.order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(CutTree(tree, 2), (std::vector<int>{1, 1, 1, 2, 2}));
    EXPECT_EQ(CutTree(tree, 3), (std::vector<int>{1, 1, 2, 3, 3}));
    EXPECT_EQ(CutTree(tree, 5), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(CutTree(tree, 1), (std::vector<int>(5, 1)));
  }
}

TEST(HierarchicalClustering, WardJoinsAtItsClosedForm) {
  // Ward's height for clusters A and B: sqrt(2 nA nB / (nA + nB)) |cA - cB|,
  // cA and cB the centroids.
  std::mt19937 random(4);
  std::normal_distribution<double> normal;
  Eigen::MatrixXd data(30, 3);
  for (Eigen::Index i = 0; i < data.rows(); ++i)
    for (Eigen::Index k = 0; k < 3; ++k) data(i, k) = normal(random) + (i % 3) * 2.0 * (k == 0);
  const ClusterTree tree = ClusterObjects(data, Linkage::Ward);
  std::vector<std::vector<int>> members(30);
  for (int i = 0; i < 30; ++i) members[i] = {i};
  for (const ClusterMerge& merge : tree.merges) {
    const auto& a = members[merge.first];
    const auto& b = members[merge.second];
    Eigen::RowVectorXd ca = Eigen::RowVectorXd::Zero(3), cb = ca;
    for (int i : a) ca += data.row(i) / double(a.size());
    for (int i : b) cb += data.row(i) / double(b.size());
    const double na = double(a.size()), nb = double(b.size());
    EXPECT_NEAR(merge.height, std::sqrt(2 * na * nb / (na + nb)) * (ca - cb).norm(),
                1e-10 * merge.height);
    std::vector<int> joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    members.push_back(joined);
    EXPECT_EQ(merge.size, static_cast<int>(joined.size()));
  }
}

TEST(HierarchicalClustering, EqualsRsHclust) {
  // hclust(dist(x), method = ...)$height and cutree(..., 3) in R 4.2.2.
  Eigen::MatrixXd data(8, 2);
  data << 0.3, 1.2, 2.1, 0.4, 1.9, 2.8, 3.3, 3.1, 0.2, 2.2, 4.0, 0.9, 2.6, 1.7, 1.1, 0.1;
  const struct {
    Linkage linkage;
    double heights[7];
    int clusters[8];
  } cases[] = {
      {Linkage::Ward,
       {1.00498756211209, 1.04403065089106, 1.30384048104053, 1.55991452757301, 2.63470428448178,
        2.80178514522438, 4.65752079973885},
       {1, 2, 3, 3, 1, 3, 3, 2}},
      {Linkage::Average,
       {1.00498756211209, 1.04403065089106, 1.30384048104053, 1.49851484528874, 2.05797525216310,
        2.25103042582800, 2.73977643349631},
       {1, 1, 2, 2, 1, 3, 2, 1}},
      {Linkage::Complete,
       {1.00498756211209, 1.04403065089106, 1.30384048104053, 1.56524758424985, 2.61725046566048,
        2.83196045170126, 4.01621712560464},
       {1, 1, 2, 2, 1, 3, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(LinkageWord(c.linkage));
    const ClusterTree tree = ClusterObjects(data, c.linkage);
    for (int m = 0; m < 7; ++m) EXPECT_NEAR(tree.merges[m].height, c.heights[m], 1e-13) << m;
    EXPECT_EQ(CutTree(tree, 3), std::vector<int>(c.clusters, c.clusters + 8));
  }
}

// The definition, step by step: every pair of the clusters left is looked
// at, the closest joins (the first pair by slot among equals, the joined
// cluster taking the first slot), and its distances follow Lance and
// Williams.
std::vector<ClusterMerge> MergesByDefinition(const Eigen::MatrixXd& data, Linkage linkage) {
  const int n = static_cast<int>(data.rows());
  const bool squared = linkage == Linkage::Ward;
  Eigen::MatrixXd d(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double d2 = (data.row(i) - data.row(j)).squaredNorm();
      d(i, j) = squared ? d2 : std::sqrt(d2);
    }
  std::vector<int> id(n), size(n, 1);
  for (int i = 0; i < n; ++i) id[i] = i;
  std::vector<bool> left(n, true);
  std::vector<ClusterMerge> merges;
  for (int step = 0; step < n - 1; ++step) {
    int a = -1, b = -1;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        if (left[i] && left[j] && (a < 0 || d(i, j) < d(a, b))) a = i, b = j;
    const double ni = size[a], nj = size[b], ij = d(a, b);
    for (int k = 0; k < n; ++k) {
      if (!left[k] || k == a || k == b) continue;
      const double ki = d(k, a), kj = d(k, b), nk = size[k];
      d(a, k) = d(k, a) = linkage == Linkage::Ward
                              ? ((ni + nk) * ki + (nj + nk) * kj - nk * ij) / (ni + nj + nk)
                          : linkage == Linkage::Average ? (ni * ki + nj * kj) / (ni + nj)
                                                        : std::max(ki, kj);
    }
    merges.push_back({id[a], id[b], squared ? std::sqrt(ij) : ij, size[a] + size[b]});
    size[a] += size[b];
    id[a] = n + step;
    left[b] = false;
  }
  return merges;
}

TEST(HierarchicalClustering, MergesAsTheDefinitionIncludingTies) {
  // Whole-number scores on a small grid tie over and over (equal distances
  // between objects and between clusters); normal scores hardly ever.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> grid(0, 3);
  std::normal_distribution<double> normal;
  for (const Linkage linkage : {Linkage::Ward, Linkage::Average, Linkage::Complete})
    for (const bool ties : {true, false})
      for (const int n : {1, 2, 3, 7, 20, 45, 90}) {
        SCOPED_TRACE(std::string(LinkageWord(linkage)) + (ties ? " ties " : " ") +
                     std::to_string(n));
        Eigen::MatrixXd data(n, ties ? 2 : 3);
        for (Eigen::Index i = 0; i < data.size(); ++i)
          data(i) = ties ? grid(random) : normal(random);
        const ClusterTree tree = ClusterObjects(data, linkage);
        const std::vector<ClusterMerge> expected = MergesByDefinition(data, linkage);
        ASSERT_EQ(tree.merges.size(), expected.size());
        for (std::size_t m = 0; m < expected.size(); ++m) {
          EXPECT_EQ(tree.merges[m].first, expected[m].first) << m;
          EXPECT_EQ(tree.merges[m].second, expected[m].second) << m;
          EXPECT_EQ(tree.merges[m].height, expected[m].height) << m;
          EXPECT_EQ(tree.merges[m].size, expected[m].size) << m;
        }
      }
}

}  // namespace
}  // namespace tellix
