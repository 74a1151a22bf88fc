#include "analysis/pillai_test.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "analysis/f_distribution.h"
#include "analysis/group_scatter.h"

namespace tellix {
namespace {

// SplitMix64: small, fast, and the same numbers on every platform.
class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in 0 ... bound - 1, by rejection so that no value is favoured.
  std::uint64_t Below(std::uint64_t bound) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value;
    do value = Next();
    while (value >= limit);
    return value % bound;
  }

 private:
  std::uint64_t state_;
};

// Pillai's trace of a labelling, from the data whitened by the total
// scatter: V = sum over groups of n_g |mean_g|^2.
double WhitenedTrace(const Eigen::MatrixXd& whitened, const std::vector<int>& group,
                     const std::vector<int>& sizes) {
  Eigen::MatrixXd sums =
      Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(sizes.size()), whitened.cols());
  for (Eigen::Index i = 0; i < whitened.rows(); ++i) sums.row(group[i]) += whitened.row(i);
  double trace = 0;
  for (std::size_t g = 0; g < sizes.size(); ++g)
    trace += sums.row(static_cast<Eigen::Index>(g)).squaredNorm() / sizes[g];
  return trace;
}

void ApproximateF(int objects, int variables, int groupCount, PillaiResult& result) {
  const double p = variables, q = groupCount - 1;
  const double s = std::min(p, q), m = (std::fabs(p - q) - 1) / 2;
  const double n = (objects - groupCount - p - 1) / 2.0;
  result.df1 = s * (2 * m + s + 1);
  result.df2 = s * (2 * n + s + 1);
  if (result.trace >= s) {
    result.f = INFINITY;
    result.pF = 0;
    return;
  }
  result.f = (2 * n + s + 1) / (2 * m + s + 1) * result.trace / (s - result.trace);
  result.pF = FUpperTail(result.f, result.df1, result.df2);
}

}  // namespace

PillaiResult PillaiTest(const Eigen::MatrixXd& data, const ObjectGroups& groups, int permutations,
                        std::uint64_t seed, int threads) {
  const GroupScatter scatter = ComputeGroupScatter(data, groups.group, groups.count());
  const Eigen::MatrixXd total = scatter.within + scatter.between;
  const Eigen::LLT<Eigen::MatrixXd> root(total);
  // Z = (X - mean) L^-T, so that tr(B T^-1) is a sum of squared group sums.
  const Eigen::MatrixXd centred = data.rowwise() - scatter.mean.transpose();
  const Eigen::MatrixXd whitened = root.matrixL().solve(centred.transpose()).transpose();

  PillaiResult result;
  result.trace = WhitenedTrace(whitened, groups.group, groups.sizes);
  ApproximateF(static_cast<int>(data.rows()), static_cast<int>(data.cols()), groups.count(),
               result);
  result.permutations = std::max(0, permutations);

  // Each permutation shuffles the labels afresh from its own stream; a trace
  // that ties the observed one up to rounding counts as at least as large.
  const double bar = result.trace * (1 - 1e-12);
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::max(1, std::min(threads, result.permutations));
  std::vector<int> atLeast(threads, 0);
  auto work = [&](int t) {
    std::vector<int> labels = groups.group;
    for (int r = t; r < result.permutations; r += threads) {
      SplitMix random(seed * 0x100000001B3ULL + static_cast<std::uint64_t>(r));
      labels = groups.group;
      for (std::size_t i = labels.size() - 1; i > 0; --i)
        std::swap(labels[i], labels[random.Below(i + 1)]);
      if (WhitenedTrace(whitened, labels, groups.sizes) >= bar) ++atLeast[t];
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
  work(0);
  for (auto& thread : pool) thread.join();
  int count = 0;
  for (int c : atLeast) count += c;
  result.pPermutation = double(1 + count) / double(1 + result.permutations);
  return result;
}

}  // namespace tellix
