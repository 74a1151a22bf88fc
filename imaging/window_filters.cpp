#include "imaging/window_filters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tellix {
namespace {

// True when no pixel has a full window inside the image.
bool NothingToCompute(const GrayImage& image, int h) {
  return 2 * static_cast<std::int64_t>(h) >= image.width() ||
         2 * static_cast<std::int64_t>(h) >= image.height();
}

// The smallest or largest value of a rectangle, separably: first along each
// row (into `along`, for the computed columns), then down each column.
template <typename Pick>
void ExtremeFilter(const GrayImage& source, int h, GrayImage& result, Pick pick) {
  if (NothingToCompute(source, h)) return;
  const int w = source.width();
  std::vector<std::uint8_t> along(static_cast<std::size_t>(w) * source.height());
  for (int y = 0; y < source.height(); ++y) {
    const std::uint8_t* row = source.row(y);
    for (int x = h; x < w - h; ++x)
      along[static_cast<std::size_t>(y) * w + x] =
          *std::min_element(row + x - h, row + x + h, pick);
  }
  for (int y = h; y < source.height() - h; ++y)
    for (int x = h; x < w - h; ++x) {
      std::uint8_t best = along[static_cast<std::size_t>(y - h) * w + x];
      for (int r = y - h + 1; r < y + h; ++r)
        best = std::min(best, along[static_cast<std::size_t>(r) * w + x], pick);
      result.at(x, y) = best;
    }
}

// The sums of the 2h pixels of each window along row y, for the computed columns.
std::vector<std::uint64_t> RowSums(const GrayImage& source, int h, int y) {
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(source.width()));
  const std::uint8_t* row = source.row(y);
  std::uint64_t sum = 0;
  for (int x = 0; x < 2 * h; ++x) sum += row[x];
  for (int x = h;; ++x) {
    sums[static_cast<std::size_t>(x)] = sum;
    if (x + 1 >= source.width() - h) break;
    sum += row[x + h];
    sum -= row[x - h];
  }
  return sums;
}

}  // namespace

void MinimumFilter(const GrayImage& source, int h, GrayImage& result) {
  ExtremeFilter(source, h, result, std::less<std::uint8_t>());
}

void MaximumFilter(const GrayImage& source, int h, GrayImage& result) {
  ExtremeFilter(source, h, result, std::greater<std::uint8_t>());
}

void MeanFilter(const GrayImage& source, int h, GrayImage& result) {
  if (NothingToCompute(source, h)) return;
  const auto count = static_cast<std::uint64_t>(2 * h) * static_cast<std::uint64_t>(2 * h);
  std::vector<std::uint64_t> columns(static_cast<std::size_t>(source.width()), 0);
  for (int r = 0; r < 2 * h; ++r) {
    const auto sums = RowSums(source, h, r);
    for (std::size_t x = 0; x < sums.size(); ++x) columns[x] += sums[x];
  }
  for (int y = h;; ++y) {
    for (int x = h; x < source.width() - h; ++x)
      result.at(x, y) = static_cast<std::uint8_t>(columns[static_cast<std::size_t>(x)] / count);
    if (y + 1 >= source.height() - h) break;
    const auto entering = RowSums(source, h, y + h);
    const auto leaving = RowSums(source, h, y - h);
    for (std::size_t x = 0; x < columns.size(); ++x) columns[x] += entering[x] - leaving[x];
  }
}

// A histogram slides along each row; the median moves from its last place
// by the few levels the changed columns shift it (Huang's method).
void MedianFilter(const GrayImage& source, int h, GrayImage& result) {
  if (NothingToCompute(source, h)) return;
  const std::int64_t middle = 2 * static_cast<std::int64_t>(h) * 2 * h / 2;
  for (int y = h; y < source.height() - h; ++y) {
    std::array<std::int64_t, 256> histogram{};
    for (int r = y - h; r < y + h; ++r)
      for (int x = 0; x < 2 * h; ++x) ++histogram[source.at(x, r)];
    int median = 0;
    std::int64_t below = 0;  // pixels of the window below `median`
    for (int x = h;; ++x) {
      while (below > middle) below -= histogram[--median];
      while (below + histogram[median] <= middle) below += histogram[median++];
      result.at(x, y) = static_cast<std::uint8_t>(median);
      if (x + 1 >= source.width() - h) break;
      for (int r = y - h; r < y + h; ++r) {
        const std::uint8_t out = source.at(x - h, r);
        const std::uint8_t in = source.at(x + h, r);
        --histogram[out];
        if (out < median) --below;
        ++histogram[in];
        if (in < median) ++below;
      }
    }
  }
}

}  // namespace tellix
