#include "imaging/chain_tracer.h"

#include <gtest/gtest.h>

#include "imaging/channel_file.h"
#include "imaging/pixolen.h"
#include "imaging/testing/test_images.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

// Labels a drawn image through the library, then traces it.
class GetChainCodeTest : public ::testing::Test {
 protected:
  void Label(const std::vector<std::string>& rows, int minSize = 0, int scan = 0) {
    ASSERT_EQ(WriteChannelFile(base_ + ".g", Drawn(rows)), ImageStatus::Ok);
    ASSERT_EQ(Labeling(base_.c_str(), 1, table_, minSize, scan), 0);
    count_ = 0;
    while (table_[count_].Area != 0) ++count_;
  }
  int Trace(int scan = 0) {
    return GetChainCode(base_.c_str(), 1, chains_.c_str(), count_, table_, scan);
  }

  TempFolder folder_;
  const std::string base_ = folder_.Path("~work1");
  const std::string chains_ = folder_.Path("~temp.chc");
  ObjectRecord table_[PIXOLEN_OBJECT_TABLE_SIZE];
  int count_ = 0;
};

TEST_F(GetChainCodeTest, WritesOneLineOfCountCodesAndTerminatorPerObject) {
  Label({".........",  //
         ".##......",  //
         ".##..####",  //
         ".....####",  //
         "........."});
  ASSERT_EQ(count_, 2);
  EXPECT_EQ(table_[0].Area, 4);
  EXPECT_EQ(table_[0].SX, 1);
  EXPECT_EQ(table_[0].SY, 1);
  ASSERT_EQ(Trace(), 0);
  // The second object lost its right column to the cleared border.
  EXPECT_EQ(ReadWholeFile(chains_), "5 6 0 2 4 -1\r\n7 6 0 0 2 4 4 -1\r\n");
}

TEST_F(GetChainCodeTest, LeftColumnRuleStartsDown) {
  Label({"....",  //
         ".##.",  //
         ".##.",  //
         ".##.",  //
         "...."},
        0, 1);
  EXPECT_EQ(table_[0].SX, 1);
  EXPECT_EQ(table_[0].SY, 1);
  ASSERT_EQ(Trace(1), 0);
  EXPECT_EQ(ReadWholeFile(chains_), "7 6 6 0 2 2 4 -1\r\n");
}

TEST_F(GetChainCodeTest, StopsWhenFirstBackAtTheStartPixel) {
  // The start pixel joins the diagonal down-left and the run to its right;
  // the trace enters the diagonal first and ends on coming back.
  Label({".......",  //
         "...###.",  //
         "..#....",  //
         ".#.....",  //
         "......."});
  ASSERT_EQ(table_[0].Area, 5);
  ASSERT_EQ(Trace(), 0);
  EXPECT_EQ(ReadWholeFile(chains_), "5 5 5 1 1 -1\r\n");
}

TEST_F(GetChainCodeTest, RefusesWhatCannotBeTracedAndKeepsThePreviousFile) {
  WriteWholeFile(chains_, "previous");
  Label({".....",  //
         ".#...",  //
         "....."});
  EXPECT_EQ(Trace(), 100);  // an isolated pixel

  Label({"......",  //
         ".##...",  //
         ".##...",  //
         "......"});
  count_ = 2;
  EXPECT_EQ(Trace(), 100);  // the count differs
  count_ = 1;
  table_[0].SX = 4;
  EXPECT_EQ(Trace(), 100);  // the start pixel is background
  EXPECT_EQ(ReadWholeFile(chains_), "previous");

  EXPECT_EQ(GetChainCode(base_.c_str(), 1, folder_.Path("none/x.chc").c_str(), 1, table_, 0), 3);
  EXPECT_EQ(GetChainCode(folder_.Path("none").c_str(), 1, chains_.c_str(), 1, table_, 0), 3);
  EXPECT_EQ(GetChainCode(base_.c_str(), 3, chains_.c_str(), 1, table_, 0), 100);
}

TEST(TraceOutline, CountsPixelsOutsideTheImageAsBackground) {
  std::vector<std::int8_t> codes;
  ASSERT_EQ(TraceOutline(Drawn({"##", "##"}), 0, 0, ScanRule::TopRow, codes), TraceResult::Traced);
  EXPECT_EQ(codes, (std::vector<std::int8_t>{6, 0, 2, 4}));
}

TEST(TraceOutline, RefusesAnOutlineLongerThanItsRoom) {
  // A serpentine of one-pixel lines joined at alternate ends: its outline
  // goes along every line and back, over 1,100,000 codes.
  GrayImage image(1102, 1101);
  for (int y = 1; y < 1100; y += 2) {
    for (int x = 1; x <= 1100; ++x) image.at(x, y) = 255;
    if (y + 2 < 1100) image.at(y % 4 == 1 ? 1100 : 1, y + 1) = 255;
  }
  std::vector<std::int8_t> codes;
  EXPECT_EQ(TraceOutline(image, 1, 1, ScanRule::TopRow, codes), TraceResult::TooLong);
  EXPECT_EQ(codes.size(), static_cast<std::size_t>(kMaxOutlineCodes));
}

}  // namespace
}  // namespace tellix
