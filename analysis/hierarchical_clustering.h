// Agglomerative hierarchical clustering of objects on their scores, by
// Euclidean distance, merging the two closest clusters at each step and
// updating the distances by the Lance-Williams formula of the linkage:
// Ward's as R's hclust(method = "ward.D2") (the update on squared distances,
// the heights their square roots), the average (UPGMA) or the complete.
#pragma once

#include <Eigen/Dense>
#include <optional>
#include <string>
#include <vector>

namespace tellix {

enum class Linkage { Ward, Average, Complete };

// "ward", "average", "complete"; empty for any other word.
std::optional<Linkage> LinkageOfWord(const std::string& word);
const char* LinkageWord(Linkage linkage);

struct ClusterMerge {
  // The clusters joined: 0 ... n - 1 an object, n + i the cluster of merge i.
  int first = 0, second = 0;
  double height = 0;
  int size = 0;  // objects in the joined cluster
};

struct ClusterTree {
  int objects = 0;
  std::vector<ClusterMerge> merges;  // n - 1 of them, heights ascending
  // The objects in the order the dendrogram draws them, so no branches cross.
  std::vector<int> order;
};

// `data` holds one object per row, at least one object. Among equal
// distances the pair met first merges first: a cluster is met at its first
// object, and the pairs in order of the first cluster, then of the second.
// A merge looks again only at the clusters whose nearest it joined, so the
// time grows as the square of the objects; the distances are held once.
ClusterTree ClusterObjects(const Eigen::MatrixXd& data, Linkage linkage);

// The cluster, 1 ... k, of every object when the tree is cut into `k`
// clusters (1 <= k <= objects); numbered in the order their first object
// appears, as R's cutree numbers them.
std::vector<int> CutTree(const ClusterTree& tree, int k);

}  // namespace tellix
