// The library's calls on real files: bitmaps made by our own writer (from
// channel files made by ours), damaged copies of them, and bitmaps made by
// other programs.
#include "bitmaps/rastola.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>

#include "imaging/channel_file.h"
#include "imaging/testing/damage_case.h"
#include "imaging/testing/test_images.h"
#include "test_support/failing_allocations.h"
#include "test_support/sample_paths.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

// Overwrites `size` bytes in place, lowest byte first, as bitmap fields are stored: the value 62
// with size 4 becomes 3e 00 00 00. The field must lie inside the string, and size may be at most
// 4, the width of the value.
void Put(std::string& bytes, std::size_t offset, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

std::string TestData(const std::string& name) {
  return SourcePath("bitmaps/testdata/" + name);
}

// Gives each test its own temporary folder and a generator that starts from the same seed, so a
// test sees the same pixels whichever others run. MakeBitmap leaves the source pixels in
// channels_, and tests compare what the library wrote with them.
class RastolaTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) { return folder_.Path(name); }

  // Channel files of random pixels under `base`, turned into a bitmap by
  // WorkBmpConv; returns the bitmap's path.
  std::string MakeBitmap(int width, int height, const std::string& name = "in.bmp") {
    for (const char* ext : {".r", ".g", ".b"}) {
      // Replaces the pixels of the previous call, so a test must finish comparing with channels_
      // before it makes another bitmap.
      channels_[ext] = RandomImage(random_, width, height);
      EXPECT_EQ(WriteChannelFile(Path("made") + ext, channels_[ext]), ImageStatus::Ok);
    }
    EXPECT_EQ(WorkBmpConv(Path("made").c_str(), Path(name).c_str()), 0);
    return Path(name);
  }

  // Takes the full base path, not a name within the folder. If the file cannot be read, the
  // expectation fails and the test goes on with the image as it stands.
  GrayImage Channel(const std::string& base, const char* ext) {
    GrayImage image;
    EXPECT_EQ(ReadChannelFile(base + ext, image), ImageStatus::Ok);
    return image;
  }

  TempFolder folder_;
  std::mt19937 random_{11};
  std::map<std::string, GrayImage> channels_;
};

TEST_F(RastolaTest, OutOfMemoryTellsTheErrorStreamAndEndsWithStatus1) {
  // Made before the allocations begin to fail, since both the bitmap and the strings need memory.
  const std::string bitmap = MakeBitmap(3, 2), base = Path("out");
  // The statement runs in a child process, so the exit it expects does not end the test program.
  EXPECT_EXIT(
      {
        FailingAllocations failing;
        RastolaConv(bitmap.c_str(), base.c_str());
      },
      ::testing::ExitedWithCode(1), "^insufficient memory available\n$");
}

TEST_F(RastolaTest, WritesTheStandardHeaderAndPadsEachRow) {
  const std::string bytes = ReadWholeFile(MakeBitmap(1, 2));
  // By field: file size 0x3e = 62, reserved 0, data offset 0x36 = 54, information header 0x28 =
  // 40, width 1, height 2, one plane, 0x18 = 24 bits. The length of 30 is given because the
  // literal contains zero bytes, which would otherwise end it.
  std::string expected("BM\x3e\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\1\0\0\0\2\0\0\0\1\0\x18\0", 30);
  // The compression and the five fields after it, six times 4 bytes, are all zero.
  expected += std::string(24, '\0');
  ASSERT_EQ(bytes.size(), 54u + 2 * 4);
  EXPECT_EQ(bytes.substr(0, 54), expected);
  // The bottom row is stored first, blue, green, red, one byte of padding.
  const auto& r = channels_[".r"];
  const auto& g = channels_[".g"];
  const auto& b = channels_[".b"];
  EXPECT_EQ(bytes.substr(54),
            std::string({static_cast<char>(b.at(0, 1)), static_cast<char>(g.at(0, 1)),
                         static_cast<char>(r.at(0, 1)), '\0', static_cast<char>(b.at(0, 0)),
                         static_cast<char>(g.at(0, 0)), static_cast<char>(r.at(0, 0)), '\0'}));
}

TEST_F(RastolaTest, RoundTripReproducesTheBitmapByteForByte) {
  // The widths cover every amount of padding: 1, 2, 3 and 4 pixels need 1, 2, 3 and 0 bytes.
  for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {3, 2}, {4, 5}, {5, 4}, {77, 31}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    const std::string bitmap = MakeBitmap(w, h);
    // Worked out here and not through RowStride, so a mistake there would show. Width 2 gives 9 /
    // 4 * 4 = 8 in integer division.
    const std::uint64_t stride = (3 * w + 3) / 4 * 4;
    EXPECT_EQ(ReadWholeFile(bitmap).size(), 54 + stride * h);
    const ConversionResult result = RastolaConv(bitmap.c_str(), Path("~work1").c_str());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.width, w);
    EXPECT_EQ(result.height, h);
    for (const char* ext : {".r", ".g", ".b"})
      EXPECT_EQ(Channel(Path("~work1"), ext), channels_[ext]);
    // The way back must give equal files, which also holds the padding bytes to the same value
    // both times.
    ASSERT_EQ(WorkBmpConv(Path("~work1").c_str(), Path("again.bmp").c_str()), 0);
    EXPECT_EQ(ReadWholeFile(Path("again.bmp")), ReadWholeFile(bitmap));
  }
  // A width of 4 needs no padding: 12 bytes a row.
  EXPECT_EQ(ReadWholeFile(MakeBitmap(4, 2)).size(), 54u + 2 * 12);
}

TEST_F(RastolaTest, ReadsBitmapsOfOtherWriters) {
  for (const char* name : {"pillow_5x3.bmp", "imagemagick_5x3.bmp"}) {
    SCOPED_TRACE(name);
    const ConversionResult result = RastolaConv(TestData(name).c_str(), Path("other").c_str());
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(result.width, 5);
    EXPECT_EQ(result.height, 3);
    const GrayImage r = Channel(Path("other"), ".r");
    const GrayImage g = Channel(Path("other"), ".g");
    const GrayImage b = Channel(Path("other"), ".b");
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) {
        // Each channel follows its own formula, so swapped colours or flipped rows cannot pass.
        // Pixel (4, 2) is red 175, green 82 and blue 51; every value stays within a byte.
        EXPECT_EQ(r.at(x, y), 40 * x + 7 * y + 1);
        EXPECT_EQ(g.at(x, y), 200 - 30 * x + y);
        EXPECT_EQ(b.at(x, y), 17 * y + 3 * x + 5);
      }
  }
}

TEST_F(RastolaTest, ReportsEachKindOfDamageAndKeepsTheOutputs) {
  const std::string valid = ReadWholeFile(MakeBitmap(3, 2));
  // Changes one field in a copy of the valid file, so each case has a single fault. The offsets
  // used are 14 for the information header's size, 18 width, 22 height, 28 depth and 30
  // compression.
  auto with = [&](std::size_t offset, std::uint32_t value, int size) {
    std::string bytes = valid;
    Put(bytes, offset, value, size);
    return bytes;
  };
  // Sets both sides at once, for images whose sides are allowed but whose product is not: 32768 x
  // 32769 is 32768 pixels above 2^30.
  auto withSize = [&](std::uint32_t width, std::uint32_t height) {
    std::string bytes = with(18, width, 4);
    Put(bytes, 22, height, 4);
    return bytes;
  };
  // Each case gives a name, the file's bytes and the status that both RastolaConv and PartialBmp
  // must return.
  const DamageCase cases[] = {
      {"empty", "", 5},
      {"only B", "B", 6},
      {"no signature", with(0, 'X', 1), 6},
      {"cut in the file header", valid.substr(0, 10), 1},
      {"cut in the information header", valid.substr(0, 30), 1},
      {"core header of 12 bytes", with(14, 12, 4), 6},
      {"8 bits", with(28, 8, 2), 6},
      {"32 bits", with(28, 32, 2), 6},
      {"compressed", with(30, 1, 4), 7},
      {"top-down", with(22, static_cast<std::uint32_t>(-2), 4), 9},
      {"zero width", with(18, 0, 4), 9},
      {"wider than a channel file", with(18, 65536, 4), 9},
      {"taller than a channel file", with(22, 65536, 4), 9},
      {"more pixels than an image may have", withSize(65535, 65535), 9},
      {"one row more than an image may have", withSize(32768, 32769), 9},
  };
  // Stand as earlier outputs; their text must survive every failed call below.
  WriteWholeFile(Path("~work1.r"), "kept");
  WriteWholeFile(Path("part.bmp"), "kept");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    WriteWholeFile(Path("damaged.bmp"), c.bytes);
    const ConversionResult conv = RastolaConv(Path("damaged.bmp").c_str(), Path("~work1").c_str());
    EXPECT_EQ(conv.status, c.status);
    EXPECT_EQ(conv.width, 0);
    EXPECT_EQ(conv.height, 0);
    // The corner (0, 0) lies inside any image, so the status can only come from the header.
    const ConversionResult part =
        PartialBmp(Path("damaged.bmp").c_str(), Path("part.bmp").c_str(), 0, 0, 0, 0);
    EXPECT_EQ(part.status, c.status);
    EXPECT_EQ(part.width, 0);
    EXPECT_EQ(ReadWholeFile(Path("~work1.r")), "kept");
    EXPECT_EQ(ReadWholeFile(Path("part.bmp")), "kept");
  }
}

TEST_F(RastolaTest, BitmapCutAnywhere) {
  const std::string valid = ReadWholeFile(MakeBitmap(3, 2));
  WriteWholeFile(Path("~work1.r"), "kept");
  for (std::size_t length = 0; length < valid.size(); ++length) {
    SCOPED_TRACE(length);
    // From 54 bytes on the headers are complete, and missing rows are no error.
    WriteWholeFile(Path("cut.bmp"), valid.substr(0, length));
    // Nothing, a lone "B", a header cut short, or rows cut short (read as 255).
    const int expected = length == 0 ? 5 : length == 1 ? 6 : length < 54 ? 1 : 0;
    ASSERT_EQ(RastolaConv(Path("cut.bmp").c_str(), Path("~work1").c_str()).status, expected);
    if (expected != 0) {
      ASSERT_EQ(ReadWholeFile(Path("~work1.r")), "kept");
    }
    // The corners (2, 1) and (0, 0) span the whole 3 x 2 image in reverse order, so the cut has to
    // read every row, including the missing ones.
    ASSERT_EQ(PartialBmp(Path("cut.bmp").c_str(), Path("part.bmp").c_str(), 2, 1, 0, 0).status,
              expected);
  }
}

TEST_F(RastolaTest, ReadsTheMissingPixelsOfAShortBitmapAs255) {
  // Rows take 12 bytes, so the bottom row fills bytes 54 to 65 and the top row starts at 66. The 4
  // bytes kept of it are blue, green and red of pixel 0 and blue of pixel 1.
  const std::string valid = ReadWholeFile(MakeBitmap(3, 2));
  // The bottom row, then pixel 0 and the blue byte of pixel 1 of the top row.
  WriteWholeFile(Path("short.bmp"), valid.substr(0, 54 + 12 + 4));
  ASSERT_EQ(RastolaConv(Path("short.bmp").c_str(), Path("~work1").c_str()).status, 0);
  const GrayImage r = Channel(Path("~work1"), ".r");
  const GrayImage b = Channel(Path("~work1"), ".b");
  EXPECT_EQ(r.at(2, 1), channels_[".r"].at(2, 1));
  EXPECT_EQ(r.at(0, 0), channels_[".r"].at(0, 0));
  // Padding works by byte and not by pixel: pixel (1, 0) keeps its real blue while its red and
  // green become 255.
  EXPECT_EQ(b.at(1, 0), channels_[".b"].at(1, 0));
  EXPECT_EQ(r.at(1, 0), 255);
  EXPECT_EQ(Channel(Path("~work1"), ".g").at(1, 0), 255);
  EXPECT_EQ(b.at(2, 0), 255);
}

TEST_F(RastolaTest, ReadsTheRowsFromTheDataOffsetWhenItIsUsable) {
  const std::string valid = ReadWholeFile(MakeBitmap(3, 2));
  // A gap of 8 bytes between the headers and the rows.
  std::string gap = valid.substr(0, 54) + std::string(8, '\x77') + valid.substr(54);
  // The data offset field, at byte 10, now says 54 + 8 = 62. Reading from 54 regardless would take
  // the filler bytes for pixels.
  Put(gap, 10, 62, 4);
  // A data offset past the end of the file, or inside the headers, is not.
  std::string beyond = valid;
  // The file has 54 + 2 x 12 = 78 bytes, so 5000 lies beyond its end and the rows are read from
  // 54.
  Put(beyond, 10, 5000, 4);
  std::string inside = valid;
  // 20 falls within the information header, which ends at 54, so the same fallback applies.
  Put(inside, 10, 20, 4);
  for (const std::string& bytes : {gap, beyond, inside}) {
    WriteWholeFile(Path("offset.bmp"), bytes);
    ASSERT_EQ(RastolaConv(Path("offset.bmp").c_str(), Path("~work1").c_str()).status, 0);
    for (const char* ext : {".r", ".g", ".b"})
      EXPECT_EQ(Channel(Path("~work1"), ext), channels_[ext]);
  }
}

TEST_F(RastolaTest, WritesAGreyBitmapFromOneChannel) {
  // Only the green file exists, which the missing-file case further down depends on. In the
  // drawing '#' stands for 255 and '.' for 0.
  ASSERT_EQ(WriteChannelFile(Path("~work1.g"), Drawn({"#.", ".#"})), ImageStatus::Ok);
  ASSERT_EQ(Work1pBmpConv(Path("~work1").c_str(), Path("grey.bmp").c_str(), 1), 0);
  const std::string bytes = ReadWholeFile(Path("grey.bmp"));
  // Rows of 2 pixels and 2 bytes of padding, the bottom row first.
  EXPECT_EQ(bytes.substr(54), std::string("\0\0\0\xff\xff\xff\0\0\xff\xff\xff\0\0\0\0\0", 16));

  const std::string channel = ReadWholeFile(Path("~work1.g"));
  // One pixel short is enough for status 1.
  WriteWholeFile(Path("~work1.g"), channel.substr(0, channel.size() - 1));
  WriteWholeFile(Path("grey.bmp"), "kept");
  EXPECT_EQ(Work1pBmpConv(Path("~work1").c_str(), Path("grey.bmp").c_str(), 1), 1);
  // The index is judged before the files: 3 is invalid and gives 100, while 0 is valid but has no
  // ".r" file and gives 3.
  EXPECT_EQ(Work1pBmpConv(Path("~work1").c_str(), Path("grey.bmp").c_str(), 3), 100);
  EXPECT_EQ(Work1pBmpConv(Path("~work1").c_str(), Path("grey.bmp").c_str(), 0), 3);
  EXPECT_EQ(ReadWholeFile(Path("grey.bmp")), "kept");
}

TEST_F(RastolaTest, WorkBmpConvNeedsThreeChannelsOfOneSize) {
  MakeBitmap(3, 2);
  const std::string red = ReadWholeFile(Path("made.r"));
  WriteWholeFile(Path("made.r"), red.substr(0, red.size() - 2));  // short: read as 255
  ASSERT_EQ(WorkBmpConv(Path("made").c_str(), Path("colour.bmp").c_str()), 0);
  // Pixel (2, 1) is in the bottom row, the first one stored: 3 x 2 bytes skip two pixels, and 2
  // more skip blue and green.
  EXPECT_EQ(ReadWholeFile(Path("colour.bmp"))[54 + 3 * 2 + 2], '\xff');  // red of (2, 1)
  // 2 x 3 has as many pixels as 3 x 2, so only a comparison of the sides themselves can tell them
  // apart.
  ASSERT_EQ(WriteChannelFile(Path("made.g"), GrayImage(2, 3)), ImageStatus::Ok);
  EXPECT_EQ(WorkBmpConv(Path("made").c_str(), Path("colour.bmp").c_str()), 9);
  WriteWholeFile(Path("made.b"), "");  // all three headers are read before the sizes are compared
  // The green size still differs, yet the empty blue file decides the status.
  EXPECT_EQ(WorkBmpConv(Path("made").c_str(), Path("colour.bmp").c_str()), 5);
  EXPECT_EQ(WorkBmpConv(Path("none").c_str(), Path("colour.bmp").c_str()), 3);
}

TEST_F(RastolaTest, PartialBmpTakesTheCornersInEitherOrder) {
  const std::string bitmap = MakeBitmap(12, 25);
  const ConversionResult a = PartialBmp(bitmap.c_str(), Path("a.bmp").c_str(), 10, 20, 5, 2);
  const ConversionResult b = PartialBmp(bitmap.c_str(), Path("b.bmp").c_str(), 5, 2, 10, 20);
  EXPECT_EQ(a.status, 0);
  // Both ends count: columns 5 to 10 make 6, and rows 2 to 20 make 19.
  EXPECT_EQ(a.width, 6);
  EXPECT_EQ(a.height, 19);
  EXPECT_EQ(b.width, 6);
  EXPECT_EQ(ReadWholeFile(Path("a.bmp")), ReadWholeFile(Path("b.bmp")));
  ASSERT_EQ(RastolaConv(Path("a.bmp").c_str(), Path("cut").c_str()).status, 0);
  const GrayImage red = Channel(Path("cut"), ".r");
  // Pixel (0, 0) of the cut is pixel (5, 2) of the source, with y counted from the top in both.
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 6; ++x) ASSERT_EQ(red.at(x, y), channels_[".r"].at(5 + x, 2 + y));
}

TEST_F(RastolaTest, PartialBmpRefusesCornersOutsideTheImage) {
  const std::string bitmap = MakeBitmap(12, 25);
  // One corner value is out of range in each: column 12 and row 25 are the first past the edge,
  // the others are negative.
  const int corners[][4] = {{0, 0, 12, 5}, {-1, 0, 5, 5}, {0, 0, 5, 25}, {0, -3, 5, 5}};
  for (const auto& c : corners) {
    const ConversionResult result =
        PartialBmp(bitmap.c_str(), Path("p.bmp").c_str(), c[0], c[1], c[2], c[3]);
    EXPECT_EQ(result.status, 9);
    EXPECT_EQ(result.width, 0);
    EXPECT_EQ(result.height, 0);
  }
  // The last pixel is still inside, and equal corners cut a bitmap of one pixel.
  EXPECT_EQ(PartialBmp(bitmap.c_str(), Path("p.bmp").c_str(), 11, 24, 11, 24).width, 1);
  EXPECT_EQ(PartialBmp(Path("none.bmp").c_str(), Path("p.bmp").c_str(), 0, 0, 0, 0).status, 3);
  // An output in a folder that does not exist gives the same status as a missing input.
  EXPECT_EQ(PartialBmp(bitmap.c_str(), Path("none/p.bmp").c_str(), 0, 0, 0, 0).status, 3);
  EXPECT_EQ(RastolaConv(bitmap.c_str(), Path("none/x").c_str()).status, 3);
}

}  // namespace
}  // namespace tellix
