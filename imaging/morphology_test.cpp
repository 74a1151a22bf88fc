#include "imaging/morphology.h"

#include <gtest/gtest.h>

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

TEST(Closing, FillsHolesOfOneAndTwoPixels) {
  const Rows holes = {"##########",  //
                      "##########",  //
                      "##.####.##",  //
                      "#######.##",  //
                      "##########",  //
                      "##########"};
  EXPECT_EQ(Closed(holes, kSquareConnectivity, 1), Rows(6, "##########"));
}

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
  GrayImage full(3, 3, 255);
  ExtractBoundary(full);
  EXPECT_EQ(Drawing(full), (Rows{"###", "#.#", "###"}));
}

}  // namespace
}  // namespace tellix
