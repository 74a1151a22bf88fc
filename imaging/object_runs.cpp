#include "imaging/object_runs.h"

#include <bit>
#include <cstring>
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

namespace {

// Eight pixels of a row as one word, the leftmost in the lowest byte.
std::uint64_t Word(const std::uint8_t* pixels) {
  std::uint64_t word;
  std::memcpy(&word, pixels, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The first column from x on whose pixel is non-zero (zero), or `width`.
int NextSet(const std::uint8_t* row, int x, int width) {
  for (; x + 8 <= width; x += 8)
    if (const std::uint64_t word = Word(row + x)) return x + std::countr_zero(word) / 8;
  while (x < width && row[x] == 0) ++x;
  return x;
}

int NextClear(const std::uint8_t* row, int x, int width) {
  for (; x + 8 <= width; x += 8) {
    const std::uint64_t word = Word(row + x);
    // The lowest flagged byte is the first zero byte (higher flags may be
    // false, but they are never looked at).
    if (const std::uint64_t zeros = (word - kLowBits) & ~word & kHighBits)
      return x + std::countr_zero(zeros) / 8;
  }
  while (x < width && row[x] != 0) ++x;
  return x;
}

}  // namespace

std::vector<Run> FindRuns(const GrayImage& image) {
  const int width = image.width();
  std::vector<Run> runs;
  // A row holds at most (width + 1) / 2 runs; the room is only address
  // space until the runs fill it.
  runs.reserve(static_cast<std::size_t>(image.height()) *
               ((static_cast<std::size_t>(width) + 1) / 2));
  for (int y = 0; y < image.height(); ++y) {
    const std::uint8_t* row = image.row(y);
    for (int x = NextSet(row, 0, width); x < width; x = NextSet(row, x, width)) {
      const int first = x;
      x = NextClear(row, x, width);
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
