#include "analysis/hierarchical_clustering.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace tellix {
namespace {

struct Named {
  Linkage linkage;
  const char* word;
};

constexpr Named kWords[] = {
    {Linkage::Ward, "ward"}, {Linkage::Average, "average"}, {Linkage::Complete, "complete"}};

// The distance of cluster k to the union of i and j, from its distances to
// each (Lance and Williams); Ward's works on squared distances.
double Updated(Linkage linkage, double ki, double kj, double ij, double ni, double nj, double nk) {
  switch (linkage) {
    case Linkage::Ward:
      return ((ni + nk) * ki + (nj + nk) * kj - nk * ij) / (ni + nj + nk);
    case Linkage::Average:
      return (ni * ki + nj * kj) / (ni + nj);
    case Linkage::Complete:
      return std::max(ki, kj);
  }
  return ki;
}

}  // namespace

std::optional<Linkage> LinkageOfWord(const std::string& word) {
  for (const Named& named : kWords)
    if (word == named.word) return named.linkage;
  return std::nullopt;
}

const char* LinkageWord(Linkage linkage) {
  for (const Named& named : kWords)
    if (named.linkage == linkage) return named.word;
  return kWords[0].word;
}

ClusterTree ClusterObjects(const Eigen::MatrixXd& data, Linkage linkage) {
  const int n = static_cast<int>(data.rows());
  ClusterTree tree;
  tree.objects = n;
  const bool squared = linkage == Linkage::Ward;
  Eigen::MatrixXd distance(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double d2 = (data.row(i) - data.row(j)).squaredNorm();
      distance(i, j) = squared ? d2 : std::sqrt(d2);
    }
  // Slot s holds cluster id[s] of size[s] objects while active[s].
  std::vector<int> id(n), size(n, 1);
  std::iota(id.begin(), id.end(), 0);
  std::vector<bool> active(n, true);
  for (int step = 0; step < n - 1; ++step) {
    int a = -1, b = -1;
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; active[i] && j < n; ++j)
        if (active[j] && (distance(i, j) < best || a < 0)) best = distance(i, j), a = i, b = j;
    for (int k = 0; k < n; ++k)
      if (active[k] && k != a && k != b) {
        distance(a, k) = distance(k, a) =
            Updated(linkage, distance(k, a), distance(k, b), best, size[a], size[b], size[k]);
      }
    tree.merges.push_back(
        {id[a], id[b], squared ? std::sqrt(std::max(0.0, best)) : best, size[a] + size[b]});
    size[a] += size[b];
    id[a] = n + step;
    active[b] = false;
  }
  // Each merge's first cluster to the left of its second.
  std::function<void(int)> walk = [&](int cluster) {
    if (cluster < n) {
      tree.order.push_back(cluster);
      return;
    }
    walk(tree.merges[cluster - n].first);
    walk(tree.merges[cluster - n].second);
  };
  walk(n == 1 ? 0 : 2 * n - 2);
  return tree;
}

std::vector<int> CutTree(const ClusterTree& tree, int k) {
  const int n = tree.objects;
  // Undo the last k - 1 merges: every object joins its cluster through the
  // first n - k merges only.
  std::vector<int> parent(2 * n - 1);
  std::iota(parent.begin(), parent.end(), 0);
  for (int m = 0; m < n - k; ++m) {
    parent[tree.merges[m].first] = n + m;
    parent[tree.merges[m].second] = n + m;
  }
  std::vector<int> cluster(n, 0), number(2 * n - 1, 0);
  int next = 0;
  for (int i = 0; i < n; ++i) {
    int top = i;
    while (parent[top] != top) top = parent[top];
    if (number[top] == 0) number[top] = ++next;
    cluster[i] = number[top];
  }
  return cluster;
}

}  // namespace tellix
