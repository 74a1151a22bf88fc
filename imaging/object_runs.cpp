#include "imaging/object_runs.h"

#include <utility>

namespace tellix {
namespace {

class RunForest {
 public:
  explicit RunForest(std::size_t size) : parent_(size) {
    for (std::size_t i = 0; i < size; ++i) parent_[i] = static_cast<std::uint32_t>(i);
  }

  std::uint32_t Root(std::uint32_t i) {
    while (parent_[i] != i) {
      parent_[i] = parent_[parent_[i]];  // path halving
      i = parent_[i];
    }
    return i;
  }

  // The smaller root stays root, so every root is its component's first run.
  void Join(std::uint32_t a, std::uint32_t b) {
    a = Root(a);
    b = Root(b);
    if (a == b) return;
    if (b < a) std::swap(a, b);
    parent_[b] = a;
  }

  std::vector<std::uint32_t> Roots() {
    for (std::uint32_t i = 0; i < parent_.size(); ++i) parent_[i] = Root(i);
    return std::move(parent_);
  }

 private:
  std::vector<std::uint32_t> parent_;
};

}  // namespace

std::vector<Run> FindRuns(const GrayImage& image) {
  std::vector<Run> runs;
  for (int y = 0; y < image.height(); ++y) {
    const std::uint8_t* row = image.row(y);
    for (int x = 0; x < image.width();) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < image.width() && row[x] != 0) ++x;
      runs.push_back({y, first, x - 1});
    }
  }
  return runs;
}

std::vector<std::uint32_t> ConnectRuns(const std::vector<Run>& runs) {
  RunForest forest(runs.size());
  // [above, aboveEnd) are the runs of the row above the runs from `row` on.
  std::uint32_t above = 0;
  std::uint32_t aboveEnd = 0;
  const auto count = static_cast<std::uint32_t>(runs.size());
  for (std::uint32_t row = 0; row < count;) {
    std::uint32_t rowEnd = row;
    while (rowEnd < count && runs[rowEnd].row == runs[row].row) ++rowEnd;
    if (above == aboveEnd || runs[above].row != runs[row].row - 1) above = aboveEnd;
    for (std::uint32_t i = above, j = row; i < aboveEnd && j < rowEnd;) {
      if (RunsTouch(runs[j], runs[i])) forest.Join(i, j);
      // The run that ends first can touch no later run of the other row.
      if (runs[i].last < runs[j].last)
        ++i;
      else
        ++j;
    }
    above = row;
    aboveEnd = rowEnd;
    row = rowEnd;
  }
  return forest.Roots();
}

}  // namespace tellix
