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

// The distances of n objects, i < j, held once: row i of the upper
// triangle from i + 1 on.
class PairDistances {
 public:
  explicit PairDistances(int n)
      : n_(n),
        values_(static_cast<std::size_t>(n) * static_cast<std::size_t>(n > 0 ? n - 1 : 0) / 2) {}
  double& operator()(int i, int j) {
    const auto row = static_cast<std::size_t>(i);
    return values_[row * static_cast<std::size_t>(n_) - row * (row + 1) / 2 +
                   static_cast<std::size_t>(j - i - 1)];
  }

 private:
  int n_;
  std::vector<double> values_;
};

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
  PairDistances distance(n);
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const double d2 = (data.row(i) - data.row(j)).squaredNorm();
      distance(i, j) = squared ? d2 : std::sqrt(d2);
    }
  // Slot s holds cluster id[s] of size[s] objects while it is active, s
  // the cluster's first object; the active slots are linked in ascending
  // order from slot 0, which never leaves (a merge keeps the first slot).
  std::vector<int> id(n), size(n, 1), next(n), previous(n);
  std::iota(id.begin(), id.end(), 0);
  std::iota(next.begin(), next.end(), 1);
  std::iota(previous.begin(), previous.end(), -1);
  // The pair to merge is the closest, and among equal distances the first
  // by slot, then by its partner's slot. Each active slot s keeps its
  // nearest later slot nearest[s] (the first of equals) at distance
  // nearestDistance[s], or -1 if none is later; the first of the closest of
  // these is the pair. A merge changes the row of few slots, and only those
  // are scanned again.
  std::vector<int> nearest(n, -1);
  std::vector<double> nearestDistance(n, 0);
  auto scan = [&](int s) {
    nearest[s] = -1;
    for (int j = next[s]; j < n; j = next[j])
      if (nearest[s] < 0 || distance(s, j) < nearestDistance[s])
        nearest[s] = j, nearestDistance[s] = distance(s, j);
  };
  for (int s = 0; s < n; ++s) scan(s);
  for (int step = 0; step < n - 1; ++step) {
    int a = -1;
    for (int s = 0; s < n; s = next[s])
      if (nearest[s] >= 0 && (a < 0 || nearestDistance[s] < nearestDistance[a])) a = s;
    const int b = nearest[a];
    const double best = nearestDistance[a];
    for (int k = 0; k < n; k = next[k])
      if (k != a && k != b) {
        double& joined = k < a ? distance(k, a) : distance(a, k);
        joined = Updated(linkage, joined, k < b ? distance(k, b) : distance(b, k), best, size[a],
                         size[b], size[k]);
      }
    tree.merges.push_back(
        {id[a], id[b], squared ? std::sqrt(std::max(0.0, best)) : best, size[a] + size[b]});
    size[a] += size[b];
    id[a] = n + step;
    // Slot b leaves the list.
    if (next[b] < n) previous[next[b]] = previous[b];
    next[previous[b]] = next[b];
    // Slots before a that pointed to a or b look again; the others meet a's
    // new distance only. Slots between a and b lose b.
    for (int s = 0; s < a; s = next[s]) {
      if (nearest[s] == a || nearest[s] == b) {
        scan(s);
      } else if (const double d = distance(s, a);
                 d < nearestDistance[s] || (d == nearestDistance[s] && a < nearest[s])) {
        nearest[s] = a, nearestDistance[s] = d;
      }
    }
    scan(a);
    for (int s = next[a]; s < b; s = next[s])
      if (nearest[s] == b) scan(s);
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
