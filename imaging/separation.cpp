#include "imaging/separation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "imaging/distance_transform.h"

namespace tellix {
namespace {

// The basins of the flooding: a forest of basins, each root holding the
// highest distance of its basin.
class Basins {
 public:
  int Add(double peak) {
    parent_.push_back(static_cast<int>(parent_.size()));
    peak_.push_back(peak);
    return parent_.back();
  }
  int Root(int b) {
    while (parent_[b] != b) b = parent_[b] = parent_[parent_[b]];
    return b;
  }
  double Peak(int root) const { return peak_[root]; }
  // Joins `other` into `into` (both roots).
  void Join(int into, int other) {
    parent_[other] = into;
    peak_[into] = std::max(peak_[into], peak_[other]);
  }

 private:
  std::vector<int> parent_;
  std::vector<double> peak_;
};

// Whether two basins meeting at `level` are one object: the neck between
// them is not deep enough to cut.
bool Shallow(double peakA, double peakB, double level) {
  const double lower = std::min(peakA, peakB);
  return lower - level < kMinNeckDepth * lower || lower - level < kMinNeckPixels;
}

constexpr int kUnflooded = -1;
constexpr int kCut = -2;

}  // namespace

std::int64_t SeparateTouching(GrayImage& image) {
  const int w = image.width();
  const std::vector<std::int64_t> squared = SquaredDistances(image);
  std::vector<std::uint32_t> order;
  for (std::uint32_t i = 0; i < squared.size(); ++i)
    if (squared[i] > 0) order.push_back(i);
  // From the peaks down; pixels of one distance in scan order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return squared[a] > squared[b]; });

  std::vector<int> basin(squared.size(), kUnflooded);
  Basins basins;
  std::int64_t cleared = 0;
  std::vector<int> met;
  for (const std::uint32_t i : order) {
    const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
    const double level = std::sqrt(static_cast<double>(squared[i]));
    met.clear();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || !image.Contains(x + dx, y + dy)) continue;
        const int b = basin[static_cast<std::size_t>(y + dy) * w + x + dx];
        if (b >= 0) met.push_back(basins.Root(b));
      }
    std::sort(met.begin(), met.end());
    met.erase(std::unique(met.begin(), met.end()), met.end());
    if (met.empty()) {
      basin[i] = basins.Add(level);
      continue;
    }
    // The highest basin met takes in every other whose neck here is
    // shallow; two that stay apart make this pixel part of the cut.
    std::sort(met.begin(), met.end(),
              [&](int a, int b) { return basins.Peak(a) > basins.Peak(b); });
    std::vector<int> apart = {met.front()};
    for (std::size_t k = 1; k < met.size(); ++k) {
      auto joined = std::find_if(apart.begin(), apart.end(), [&](int a) {
        return Shallow(basins.Peak(a), basins.Peak(met[k]), level);
      });
      if (joined != apart.end())
        basins.Join(*joined, met[k]);
      else
        apart.push_back(met[k]);
    }
    if (apart.size() == 1) {
      basin[i] = apart.front();
    } else {
      basin[i] = kCut;
      image.at(x, y) = 0;
      ++cleared;
    }
  }
  return cleared;
}

}  // namespace tellix
