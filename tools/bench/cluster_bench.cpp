// Times ClusterObjects on random scores and prints a digest of the tree, so
// two builds can be compared for speed and for identical merges:
//   cluster_bench OBJECTS COMPONENTS [ward|average|complete] [integer] [OUT.pcs]
// "integer" rounds the scores to whole numbers, which makes many ties; a
// last argument ending in .pcs gets the scores as a score file, for timing
// the whole of tellix cluster.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "analysis/hierarchical_clustering.h"
#include "scores/score_file.h"

namespace {

// FNV-1a over the bytes of every merge and of the order of the leaves.
std::uint64_t Digest(const tellix::ClusterTree& tree) {
  std::uint64_t hash = 1469598103934665603ull;
  auto add = [&](const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  };
  for (const tellix::ClusterMerge& merge : tree.merges) {
    add(&merge.first, sizeof merge.first);
    add(&merge.second, sizeof merge.second);
    add(&merge.height, sizeof merge.height);
    add(&merge.size, sizeof merge.size);
  }
  add(tree.order.data(), tree.order.size() * sizeof(int));
  return hash;
}

void WriteScores(const std::string& path, const Eigen::MatrixXd& data) {
  std::ofstream file(path, std::ios::binary);
  const int components = static_cast<int>(data.cols());
  tellix::WriteScoreHeader(file, components);
  for (Eigen::Index i = 0; i < data.rows(); ++i) {
    tellix::WriteScoreName(file, "object" + std::to_string(i + 1));
    const std::vector<double> scores(data.row(i).begin(), data.row(i).end());
    tellix::WriteScoreValues(file, scores, components);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(
        stderr,
        "usage: cluster_bench OBJECTS COMPONENTS [ward|average|complete] [integer] [OUT.pcs]\n");
    return 2;
  }
  const int objects = std::stoi(argv[1]), components = std::stoi(argv[2]);
  const auto linkage = tellix::LinkageOfWord(argc > 3 ? argv[3] : "ward");
  const bool integer = argc > 4 && std::strcmp(argv[4], "integer") == 0;
  if (objects < 1 || components < 1 || !linkage) {
    std::fprintf(stderr, "cluster_bench: bad arguments\n");
    return 2;
  }
  std::mt19937 random(7);
  std::normal_distribution<double> normal(0, 3);
  Eigen::MatrixXd data(objects, components);
  for (int i = 0; i < objects; ++i)
    for (int c = 0; c < components; ++c)
      data(i, c) = integer ? std::round(normal(random)) : normal(random);
  if (const std::string last = argv[argc - 1];
      argc > 3 && last.size() > 4 && last.ends_with(".pcs"))
    WriteScores(last, data);
  const auto start = std::chrono::steady_clock::now();
  const tellix::ClusterTree tree = tellix::ClusterObjects(data, *linkage);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d objects, %d components, %s%s: %.3f s, tree %016llx\n", objects, components,
              tellix::LinkageWord(*linkage), integer ? ", integer scores" : "", seconds,
              static_cast<unsigned long long>(Digest(tree)));
  return 0;
}
