/*
 * Pins down the channel file byte by byte, and the status for each way in which a header can be
 * unusable. Most cases write a small ramp image to a string, cut or patch its bytes and read them
 * back through string streams. The path functions are tried with a temporary folder and with a
 * path that cannot be opened.
 */
#include "imaging/channel_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

// Each pixel is x + 10 * y, cut to 8 bits, so in small images a swap of rows and columns changes
// the values.
GrayImage Ramp(int width, int height) {
  GrayImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.at(x, y) = static_cast<std::uint8_t>(x + 10 * y);
  return image;
}

std::string Written(const GrayImage& image) {
  std::ostringstream out;
  EXPECT_EQ(WriteChannel(out, image), ImageStatus::Ok);
  return out.str();
}

TEST(ChannelFile, HoldsBigEndianSidesThenRowsFromTheTop) {
  // The width 258 is 0x0102: its two bytes differ, so a wrong byte order would show. The size is 4
  // header bytes plus 258 * 2 pixels.
  const std::string bytes = Written(Ramp(258, 2));
  ASSERT_EQ(bytes.size(), 4u + 516u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\x02\x00\x02", 4));
  EXPECT_EQ(bytes[4 + 1], 1);         // row 0, column 1
  EXPECT_EQ(bytes[4 + 258 + 0], 10);  // row 1, column 0

  TempFolder folder;
  ASSERT_EQ(WriteChannelFile(folder.Path("c.r"), Ramp(258, 2)), ImageStatus::Ok);
  GrayImage read;
  ASSERT_EQ(ReadChannelFile(folder.Path("c.r"), read), ImageStatus::Ok);
  EXPECT_EQ(read, Ramp(258, 2));
}

TEST(ChannelFile, ReportsEachKindOfDamage) {
  const std::string valid = Written(Ramp(3, 2));
  // The zero sides are built with an explicit length, because a string made from a plain literal
  // would end at its first zero byte.
  const struct {
    const char* damage;
    std::string bytes;
    ImageStatus status;
  } cases[] = {
      {"empty", "", ImageStatus::EmptyFile},
      {"one byte", valid.substr(0, 1), ImageStatus::ReadFailure},
      {"cut in the height", valid.substr(0, 3), ImageStatus::ReadFailure},
      {"zero width", std::string("\0\0", 2) + valid.substr(2), ImageStatus::BadDimension},
      {"zero height", valid.substr(0, 2) + std::string("\0\0", 2) + valid.substr(4),
       ImageStatus::BadDimension},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    std::istringstream in(c.bytes);
    GrayImage image;
    EXPECT_EQ(ReadChannel(in, image), c.status);
  }
  GrayImage image;
  EXPECT_EQ(ReadChannelFile("/nonexistent/c.r", image), ImageStatus::CannotOpen);
}

TEST(ChannelFile, ReadsTheMissingPixelsOfAShortFileAs255) {
  // Four of the six pixels are left: all of row 0 and the first of row 1. So (1, 1) and (2, 1) are
  // the ones that must come back as 255.
  std::istringstream in(Written(Ramp(3, 2)).substr(0, 4 + 4));
  GrayImage image;
  ASSERT_EQ(ReadChannel(in, image), ImageStatus::Ok);
  GrayImage expected = Ramp(3, 2);
  expected.at(1, 1) = expected.at(2, 1) = 255;
  EXPECT_EQ(image, expected);
}

TEST(ChannelFile, RefusesSidesItCannotHold) {
  std::ostringstream out;
  EXPECT_EQ(WriteChannelHeader(out, 0, 5), ImageStatus::BadDimension);
  EXPECT_EQ(WriteChannelHeader(out, 5, 65536), ImageStatus::BadDimension);
  EXPECT_EQ(WriteChannelHeader(out, 65535, 1), ImageStatus::Ok);
  // Only the third call has written; the two refused sizes left no byte in the stream.
  EXPECT_EQ(out.str(), std::string("\xff\xff\x00\x01", 4));
}

TEST(ChannelFile, HoldsAtMost2To30Pixels) {
  std::ostringstream out;
  // 32768 * 32769 is 2^30 + 32768, one row too many, though each side alone would fit.
  EXPECT_EQ(WriteChannelHeader(out, 32768, 32769), ImageStatus::BadDimension);
  EXPECT_EQ(out.str(), "");
  // The bytes 80 00 stand for 32768 and 80 01 for 32769, so the first header has exactly 2^30
  // pixels and is still accepted. No pixels need to follow, as only the header is read.
  for (const auto& [header, status] :
       {std::pair{std::string("\x80\x00\x80\x00", 4), ImageStatus::Ok},
        std::pair{std::string("\x80\x01\x80\x00", 4), ImageStatus::BadDimension}}) {
    std::istringstream in(header);
    ChannelSize size;
    EXPECT_EQ(ReadChannelHeader(in, size), status);
  }
}

TEST(ChannelFile, NamesTheChannelsOfABase) {
  EXPECT_EQ(ChannelPath("/t/~work1", 0), "/t/~work1.r");
  EXPECT_EQ(ChannelPath("/t/~work1", 1), "/t/~work1.g");
  EXPECT_EQ(ChannelPath("/t/~work1", 2), "/t/~work1.b");
  EXPECT_EQ(ChannelPath("/t/~work1", 3), std::nullopt);
  EXPECT_EQ(ChannelPath("/t/~work1", -1), std::nullopt);
}

}  // namespace
}  // namespace tellix
