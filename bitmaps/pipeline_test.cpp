// The chain coder's steps on one bitmap, each library reading the files the
// other wrote: grey scale, histogram and threshold, binarisation, opening,
// labeling, and tracing into the temporary chain file.
#include <gtest/gtest.h>

#include <sstream>

#include "bitmaps/rastola.h"
#include "imaging/channel_file.h"
#include "imaging/pixolen.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

TEST(ChainCoderSteps, TraceADarkObjectOfABitmap) {
  TempFolder folder;
  const std::string base = folder.Path("~work1");
  const std::string work1 = folder.Path("~work1.bmp");
  const std::string chains = folder.Path("~temp.chc");
  // A bright picture with a dark square of 6 x 5 pixels and one dark grain.
  GrayImage picture(20, 16, 220);
  for (int y = 4; y < 9; ++y)
    for (int x = 7; x < 13; ++x) picture.at(x, y) = 30;
  picture.at(3, 12) = 30;
  for (const char* ext : {".r", ".g", ".b"})
    ASSERT_EQ(WriteChannelFile(folder.Path("photo").string() + ext, picture), ImageStatus::Ok);
  ASSERT_EQ(WorkBmpConv(folder.Path("photo").c_str(), work1.c_str()), 0);

  // Gray Scale, Make Histogram, Binarize Image (dark objects), Ero Dil Filter.
  ASSERT_EQ(RastolaConv(work1.c_str(), base.c_str()).status, 0);
  ASSERT_EQ(Work1pBmpConv(base.c_str(), work1.c_str(), 0), 0);
  double histogram[256];
  const int t = FindThreshold(base.c_str(), 0, histogram);
  EXPECT_EQ(t, 30);
  ASSERT_EQ(RastolaConv(work1.c_str(), base.c_str()).status, 0);
  ASSERT_EQ(LookupFilter(base.c_str(), 0, 10, t + 1, 256 - (t + 1)), 0);
  ASSERT_EQ(Work1pBmpConv(base.c_str(), work1.c_str(), 0), 0);
  ASSERT_EQ(RastolaConv(work1.c_str(), base.c_str()).status, 0);
  ASSERT_EQ(EroDilFilter(base.c_str(), 0, 1, 1), 0);
  ASSERT_EQ(Work1pBmpConv(base.c_str(), work1.c_str(), 0), 0);

  // Labeling Object and Chain Coding.
  ASSERT_EQ(RastolaConv(work1.c_str(), base.c_str()).status, 0);
  ObjectRecord table[PIXOLEN_OBJECT_TABLE_SIZE];
  ASSERT_EQ(Labeling(base.c_str(), 0, table, 0, 0), 0);
  EXPECT_EQ(table[0].Area, 30);
  EXPECT_EQ(table[0].SX, 7);
  EXPECT_EQ(table[0].SY, 4);
  EXPECT_EQ(table[1].Area, 0);  // the grain went with the opening
  ASSERT_EQ(Work1pBmpConv(base.c_str(), work1.c_str(), 0), 0);
  ASSERT_EQ(RastolaConv(work1.c_str(), base.c_str()).status, 0);
  ASSERT_EQ(GetChainCode(base.c_str(), 0, chains.c_str(), 1, table, 0), 0);

  std::istringstream line(ReadWholeFile(chains));
  int count = 0;
  line >> count;
  EXPECT_EQ(count, 2 * (6 - 1) + 2 * (5 - 1) + 1);  // the codes and the terminator
  std::vector<int> codes(count);
  for (int& code : codes) line >> code;
  EXPECT_EQ(codes.front(), 6);
  EXPECT_EQ(codes.back(), -1);
}

}  // namespace
}  // namespace tellix
