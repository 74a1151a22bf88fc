/*
 * Checks opening and closing in two ways: against a slow reference on random images, and on small
 * images whose result can be worked out by hand. Opened and Closed turn a drawing into an image,
 * run the operation on it in place and draw the result, so expectations read as pictures.
 * PlainSteps spreads one level per call, so the reference calls it twice, in the order of the
 * operation under test. The last test covers ExtractBoundary, again with drawings.
 */
#include "imaging/morphology.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "imaging/contour.h"
#include "imaging/testing/test_images.h"

namespace tellix {
namespace {

using Rows = std::vector<std::string>;

Rows Opened(const Rows& rows, int connectivity, int times) {
  GrayImage image = Drawn(rows);
  Opening(connectivity, times, image);
  return Drawing(image);
}

Rows Closed(const Rows& rows, int connectivity, int times) {
  GrayImage image = Drawn(rows);
  Closing(connectivity, times, image);
  return Drawing(image);
}

// The steps as they are defined: R starts as a copy of S; every interior
// source pixel of the level sets itself and its neighbours in R; R is
// copied into S before the next step.
void PlainSteps(std::uint8_t level, bool square, int times, GrayImage& s) {
  for (int i = 0; i < times; ++i) {
    // Sources are read from s and written to r; with a single image, a pixel set in this step
    // would act as a source later in the same scan and spread the level too far.
    GrayImage r = s;
    // Leaving out the border keeps x + dx and y + dy inside the image. With a side below 3 the
    // loops do not run and the step changes nothing.
    for (int y = 1; y + 1 < s.height(); ++y)
      for (int x = 1; x + 1 < s.width(); ++x)
        if (s.at(x, y) == level)
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              if (square || dx == 0 || dy == 0) r.at(x + dx, y + dy) = level;
    s = r;
  }
}

TEST(Morphology, GivesTheImageOfThePlainSteps) {
  // The fixed seed repeats the sequence on every run, so a reported round can be reproduced.
  std::mt19937 random(9);
  // Rows wide enough for the vector loops and their ends.
  std::uniform_int_distribution<int> side(1, 70);
  // 0 and 255 each come up 4 times in 9 and 100 once in 9; the 100 is never a source, but must be
  // overwritten next to one.
  std::discrete_distribution<int> level({4, 4, 1});
  // The pair (round % 3, round % 4) repeats every 12 rounds, so 200 rounds meet every combination,
  // including no steps at all. Connectivities 0 and 2 must both act as the cross.
  for (int round = 0; round < 200; ++round) {
    GrayImage source(side(random), side(random));
    for (auto& v : source.pixels()) v = std::array<std::uint8_t, 3>{0, 255, 100}[level(random)];
    const int connectivity = round % 3;  // 1 is the square
    const int times = round % 4;
    for (const bool opening : {true, false}) {
      GrayImage image = source;
      (opening ? Opening : Closing)(connectivity, times, image);
      // Opening spreads 0 and then 255, closing the reverse; 255 - first is the other level.
      const std::uint8_t first = opening ? 0 : 255;
      GrayImage plain = source;
      PlainSteps(first, connectivity == 1, times, plain);
      PlainSteps(255 - first, connectivity == 1, times, plain);
      ASSERT_EQ(image, plain) << "round " << round << (opening ? " opening" : " closing");
    }
  }
}

// Two pixels of background around every object: pixels of the border row
// are never sources, so an object next to it would not be eroded from there.
const Rows kLines = {"..............",  //
                     "..............",  //
                     "..#..##..###..",  //
                     "..#..##..###..",  //
                     "..#..##..###..",  //
                     "..#..##..###..",  //
                     "..#..##..###..",  //
                     "..............",  //
                     ".............."};

// Erosion takes one pixel off each side: the lines in column 2 and columns 5 to 6 vanish, while
// columns 9 to 11 shrink to column 10, rows 3 to 5, and the dilation grows that back to full size.
TEST(Opening, RemovesLinesOneAndTwoPixelsWide) {
  EXPECT_EQ(Opened(kLines, kSquareConnectivity, 1), (Rows{"..............",  //
                                                          "..............",  //
                                                          ".........###..",  //
                                                          ".........###..",  //
                                                          ".........###..",  //
                                                          ".........###..",  //
                                                          ".........###..",  //
                                                          "..............",  //
                                                          ".............."}));
  EXPECT_EQ(Opened(kLines, kSquareConnectivity, 0), kLines);
}

// The dilation leaves no 0 behind, so the erosion has no source from which to reopen a hole.
TEST(Closing, FillsHolesOfOneAndTwoPixels) {
  const Rows holes = {"##########",  //
                      "##########",  //
                      "##.####.##",  //
                      "#######.##",  //
                      "##########",  //
                      "##########"};
  EXPECT_EQ(Closed(holes, kSquareConnectivity, 1), Rows(6, "##########"));
}

// Erosion leaves the 3 x 3 centre in both cases. The cross cannot reach (2, 2) from (3, 3), which
// is a diagonal step, so the corners stay lost; the square restores them.
TEST(Opening, CrossConnectivityRoundsTheCornersOfASquare) {
  const Rows square = {".........",  //
                       ".........",  //
                       "..#####..",  //
                       "..#####..",  //
                       "..#####..",  //
                       "..#####..",  //
                       "..#####..",  //
                       ".........",  //
                       "........."};
  EXPECT_EQ(Opened(square, 0, 1), (Rows{".........",  //
                                        ".........",  //
                                        "...###...",  //
                                        "..#####..",  //
                                        "..#####..",  //
                                        "..#####..",  //
                                        "...###...",  //
                                        ".........",  //
                                        "........."}));
  EXPECT_EQ(Opened(square, kSquareConnectivity, 1), square);
}

TEST(Morphology, ImagesWithoutInteriorPixelsStayAsTheyAre) {
  for (const Rows& rows : {Rows{"#.#"}, Rows{"#", ".", "#"}, Rows{".#.#", "#.#."}}) {
    EXPECT_EQ(Opened(rows, kSquareConnectivity, 3), rows);
    EXPECT_EQ(Closed(rows, kSquareConnectivity, 3), rows);
  }
}

TEST(Morphology, SpreadsOnlyExactLevelsFromInteriorPixels) {
  // A grey image: the dilation spreads the 255 at (1, 1) over its square,
  // border pixels included; the 255 and the 0 on the border are no sources.
  GrayImage image(5, 5, 100);
  image.at(1, 1) = 255;
  image.at(4, 4) = 255;
  image.at(0, 4) = 0;
  GrayImage expected = image;
  for (int y = 0; y <= 2; ++y)
    for (int x = 0; x <= 2; ++x) expected.at(x, y) = 255;
  // The only 0 lies on the border, so the erosion half changes nothing and the result shows the
  // dilation alone.
  Closing(kSquareConnectivity, 1, image);
  EXPECT_EQ(image, expected);
}

TEST(ExtractBoundary, LeavesTheFrameOfAFilledRectangle) {
  GrayImage image = Drawn({"......",  //
                           ".####.",  //
                           ".####.",  //
                           ".####.",  //
                           "......"});
  ExtractBoundary(image);
  EXPECT_EQ(Drawing(image), (Rows{"......",  //
                                  ".####.",  //
                                  ".#..#.",  //
                                  ".####.",  //
                                  "......"}));
  // With no background at all, the pixels on the image border still count as boundary and only the
  // centre is cleared.
  GrayImage full(3, 3, 255);
  ExtractBoundary(full);
  EXPECT_EQ(Drawing(full), (Rows{"###", "#.#", "###"}));
}

}  // namespace
}  // namespace tellix
