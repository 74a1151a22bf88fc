/*
 * Checks the local filters against a second, slow computation and against small images whose
 * results can be worked out by hand. The window modes run on random images and are compared with a
 * sort of every pixel's window, the edge modes on a vertical step, the mosaic on block
 * coordinates. ApplyLocalFilter works in place, so tests that need the source afterwards filter a
 * copy of it.
 */
#include "imaging/local_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "imaging/testing/test_images.h"

namespace tellix {
namespace {

// The window filters computed plainly, pixel by pixel, from the window
// x - h ... x + h - 1, y - h ... y + h - 1; pixels not computed keep theirs.
GrayImage PlainWindowFilter(int mode, int size, const GrayImage& source) {
  GrayImage result = source;
  const int h = size / 2;
  // Only pixels whose whole window lies in the image are computed. Size 30 gives h = 15, and 15 <
  // 29 - 15 is false, so even the 33 x 29 image must come back unchanged.
  for (int y = h; y < source.height() - h; ++y)
    for (int x = h; x < source.width() - h; ++x) {
      std::vector<int> window;
      for (int r = y - h; r < y + h; ++r)
        for (int c = x - h; c < x + h; ++c) window.push_back(source.at(c, r));
      std::sort(window.begin(), window.end());
      int sum = 0;
      for (int v : window) sum += v;
      // Indexed by mode 1 ... 4, so slot 0 is only a filler. The window has 4 * h * h values, an
      // even count, and the median is the upper of the two middle ones: index 2 of 4 for size 2.
      // The mean drops its fraction.
      const int values[] = {0, window.front(), window.back(), sum / static_cast<int>(window.size()),
                            window[window.size() / 2]};
      result.at(x, y) = static_cast<std::uint8_t>(values[mode]);
    }
  return result;
}

TEST(LocalFilter, WindowModesGiveThePlainlyComputedImage) {
  std::mt19937 random(7);
  for (int mode : {kMinimumFilter, kMaximumFilter, kMeanFilter, kMedianFilter})
    for (int size : {2, 3, 4, 5, 8, 9, 30})
      for (const auto& [w, h] : {std::pair{1, 1}, {5, 4}, {17, 11}, {33, 29}}) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << mode << " size " << size << " " << w << "x" << h);
        const GrayImage source = RandomImage(random, w, h);
        GrayImage image = source;
        ApplyLocalFilter(mode, size, image);
        ASSERT_EQ(image, PlainWindowFilter(mode, size, source));
      }
}

TEST(LocalFilter, SizeThreeIsATwoByTwoWindow) {
  GrayImage image = Drawn({"....", ".#..", "....", "...."});
  ApplyLocalFilter(kMaximumFilter, 3, image);
  // Pixel (x, y) sees columns x - 1 ... x and rows y - 1 ... y.
  EXPECT_EQ(Drawing(image), (std::vector<std::string>{"....", ".##.", ".##.", "...."}));
}

TEST(LocalFilter, EdgeModesKeepTheLowEightBits) {
  GrayImage step(4, 4);
  for (int y = 0; y < 4; ++y) step.at(2, y) = step.at(3, y) = 200;
  GrayImage roberts = step;
  ApplyLocalFilter(kRobertsFilter, 0, roberts);
  // Both diagonals cross the step, 200 + 200 = 400, and 2000 % 256 leaves 208.
  EXPECT_EQ(roberts.at(1, 1), (5 * 400) % 256);
  EXPECT_EQ(roberts.at(0, 1), 0);
  EXPECT_EQ(roberts.at(3, 3), 200);  // not computed: the source's value

  GrayImage edges = step;
  ApplyLocalFilter(kEdgeSumFilter, 0, edges);
  EXPECT_EQ(edges.at(1, 1), 600 % 256);  // 3 x 200 across the columns, 0 across the rows
  EXPECT_EQ(edges.at(2, 1), 600 % 256);
  EXPECT_EQ(edges.at(0, 0), 0);

  GrayImage laplace = step;
  ApplyLocalFilter(kLaplacianFilter, 0, laplace);
  // |4 * 0 - 200| + 128 = 328, which wraps to 72; the bright side of the step gives the same.
  EXPECT_EQ(laplace.at(1, 1), 200 + 128 - 256);
  EXPECT_EQ(laplace.at(2, 1), (4 * 200 - 3 * 200 + 128) % 256);
}

TEST(LocalFilter, MosaicTakesEachBlocksTopLeftPixel) {
  std::mt19937 random(3);
  const GrayImage source = RandomImage(random, 7, 5);
  GrayImage image = source;
  ApplyLocalFilter(kMosaicFilter, 3, image);
  // Column 5 reads column 3; column 6 starts a block cut to one column.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(image.at(x, y), source.at(x / 3 * 3, y / 3 * 3));
  GrayImage same = source;
  ApplyLocalFilter(kMosaicFilter, 1, same);
  EXPECT_EQ(same, source);
}

TEST(LocalFilter, RefusesModesAndSizesWithNothingToCompute) {
  EXPECT_FALSE(IsLocalFilter(0, 3));
  EXPECT_FALSE(IsLocalFilter(9, 3));
  // Size 1 halves to h = 0, an empty window.
  EXPECT_FALSE(IsLocalFilter(kMedianFilter, 1));
  EXPECT_TRUE(IsLocalFilter(kMedianFilter, 2));
  EXPECT_FALSE(IsLocalFilter(kMosaicFilter, 0));
  EXPECT_TRUE(IsLocalFilter(kMosaicFilter, 1));
  EXPECT_TRUE(IsLocalFilter(kLaplacianFilter, -5));
}

}  // namespace
}  // namespace tellix
