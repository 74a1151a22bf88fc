#include "analysis/manova_test.h"

#include <algorithm>
#include <functional>
#include <thread>

#include "analysis/group_scatter.h"
#include "analysis/split_mix.h"

namespace tellix {
namespace {

// The eigenvalues theta of B T^-1 for a labelling, largest first, from the
// data whitened by the total scatter T: those of the G x G matrix of the
// group sums s_g . s_h / sqrt(n_g n_h), of which at most K count.
std::vector<double> Thetas(const Eigen::MatrixXd& whitened, const std::vector<int>& group,
                           const std::vector<int>& sizes) {
  const auto g = static_cast<Eigen::Index>(sizes.size());
  Eigen::MatrixXd sums = Eigen::MatrixXd::Zero(g, whitened.cols());
  for (Eigen::Index i = 0; i < whitened.rows(); ++i) sums.row(group[i]) += whitened.row(i);
  for (Eigen::Index h = 0; h < g; ++h) sums.row(h) /= std::sqrt(double(sizes[h]));
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(sums * sums.transpose(),
                                                              Eigen::EigenvaluesOnly);
  std::vector<double> thetas;
  for (Eigen::Index e = g - 1; e >= 0 && thetas.size() < std::size_t(whitened.cols()); --e)
    thetas.push_back(std::clamp(solver.eigenvalues()[e], 0.0, 1.0));
  thetas.resize(whitened.cols(), 0.0);
  return thetas;
}

}  // namespace

ManovaTest TestManova(const Eigen::MatrixXd& data, const ObjectGroups& groups,
                      ManovaStatistic permuted, int permutations, std::uint64_t seed, int threads) {
  const GroupScatter scatter = ComputeGroupScatter(data, groups.group, groups.count());
  const Eigen::LLT<Eigen::MatrixXd> root(scatter.within + scatter.between);
  // Z = (X - mean) L^-T, so that B T^-1 is built of Z's group sums.
  const Eigen::MatrixXd centred = data.rowwise() - scatter.mean.transpose();
  const Eigen::MatrixXd whitened = root.matrixL().solve(centred.transpose()).transpose();

  ManovaTest test;
  const std::vector<double> observed = Thetas(whitened, groups.group, groups.sizes);
  for (double theta : observed) test.eigenvalues.push_back(theta / (1 - theta));
  const int n = static_cast<int>(data.rows()), g = groups.count();
  for (ManovaStatistic statistic : kManovaStatistics)
    test.approximations[static_cast<std::size_t>(statistic)] =
        ApproximateManova(statistic, test.eigenvalues, g - 1, n - g);
  test.permuted = permuted;
  test.permutations = std::max(0, permutations);

  // Each permutation shuffles the labels afresh from its own stream; a
  // statistic that ties the observed one up to rounding counts as extreme.
  const double bar = ManovaExtremeness(permuted, observed) * (1 - 1e-12);
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::max(1, std::min(threads, test.permutations));
  std::vector<int> extreme(threads, 0);
  auto work = [&](int t) {
    std::vector<int> labels;
    for (int r = t; r < test.permutations; r += threads) {
      labels = groups.group;
      SplitMix::ForDraw(seed, static_cast<std::uint64_t>(r)).Shuffle(labels);
      if (ManovaExtremeness(permuted, Thetas(whitened, labels, groups.sizes)) >= bar) ++extreme[t];
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
  work(0);
  for (auto& thread : pool) thread.join();
  int count = 0;
  for (int c : extreme) count += c;
  test.pPermutation = double(1 + count) / double(1 + test.permutations);
  return test;
}

}  // namespace tellix
