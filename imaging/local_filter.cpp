#include "imaging/local_filter.h"

#include <cstdlib>

#include "imaging/window_filters.h"

namespace tellix {
namespace {

// The edge filters keep the low 8 bits of their value, without clamping.
std::uint8_t Low8(int value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}

void RobertsCross(const GrayImage& s, GrayImage& r) {
  for (int y = 0; y + 1 < s.height(); ++y)
    for (int x = 0; x + 1 < s.width(); ++x)
      r.at(x, y) = Low8(5 * (std::abs(s.at(x, y) - s.at(x + 1, y + 1)) +
                             std::abs(s.at(x + 1, y) - s.at(x, y + 1))));
}

// The opposite columns (and rows) of the 3 x 3 neighbourhood are subtracted,
// so the sum of the absolute differences measures the edge's strength.
void EdgeSum(const GrayImage& s, GrayImage& r) {
  for (int y = 1; y + 1 < s.height(); ++y)
    for (int x = 1; x + 1 < s.width(); ++x) {
      int gx = 0;
      int gy = 0;
      for (int k = -1; k <= 1; ++k) {
        gx += s.at(x + 1, y + k) - s.at(x - 1, y + k);
        gy += s.at(x + k, y + 1) - s.at(x + k, y - 1);
      }
      r.at(x, y) = Low8(std::abs(gx) + std::abs(gy));
    }
}

void Laplacian(const GrayImage& s, GrayImage& r) {
  for (int y = 1; y + 1 < s.height(); ++y)
    for (int x = 1; x + 1 < s.width(); ++x)
      r.at(x, y) = Low8(std::abs(4 * s.at(x, y) - s.at(x - 1, y) - s.at(x + 1, y) - s.at(x, y - 1) -
                                 s.at(x, y + 1)) +
                        128);
}

// Blocks of a x a pixels from the top-left corner, cut at the right and
// bottom edges, each taking the value of its top-left pixel.
void Mosaic(const GrayImage& s, int a, GrayImage& r) {
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) r.at(x, y) = s.at(x - x % a, y - y % a);
}

}  // namespace

bool IsLocalFilter(std::int32_t mode, std::int32_t size) {
  switch (mode) {
    case kMinimumFilter:
    case kMaximumFilter:
    case kMeanFilter:
    case kMedianFilter:
      return size >= 2;
    case kRobertsFilter:
    case kEdgeSumFilter:
    case kLaplacianFilter:
      return true;
    case kMosaicFilter:
      return size >= 1;
    default:
      return false;
  }
}

void ApplyLocalFilter(std::int32_t mode, std::int32_t size, GrayImage& image) {
  const GrayImage source = image;
  const int h = size / 2;
  switch (mode) {
    case kMinimumFilter:
      return MinimumFilter(source, h, image);
    case kMaximumFilter:
      return MaximumFilter(source, h, image);
    case kMeanFilter:
      return MeanFilter(source, h, image);
    case kMedianFilter:
      return MedianFilter(source, h, image);
    case kRobertsFilter:
      return RobertsCross(source, image);
    case kEdgeSumFilter:
      return EdgeSum(source, image);
    case kLaplacianFilter:
      return Laplacian(source, image);
    case kMosaicFilter:
      return Mosaic(source, size, image);
  }
}

}  // namespace tellix
