#include "tracing/image_resolution.h"

#include <gtest/gtest.h>

#include "formats/files/private_folder.h"
#include "test_support/whole_file.h"
#include "tracing/testing/test_pictures.h"

namespace tellix {
namespace {

using namespace test_pictures;

// 600 and 300 pixels per inch, as a flatbed scanner records them.
constexpr int kPerMetreX = 23622, kPerMetreY = 11811;

TEST(ReadImageResolution, TakesTheResolutionOfEveryFormatThatRecordsOne) {
  PrivateFolder folder("tellix_resolution_test_");
  QImage picture = Picture(40, 30, {{20, 15, 8}});
  picture.setDotsPerMeterX(kPerMetreX);
  picture.setDotsPerMeterY(kPerMetreY);
  for (const char* format : {"PNG", "JPEG", "TIFF", "BMP"}) {
    SCOPED_TRACE(format);
    const std::string path = Save(picture, folder.path() / (std::string("scan.") + format), format);
    const auto resolution = ReadImageResolution(path);
    ASSERT_TRUE(resolution);
    // JPEG keeps whole dots per inch.
    EXPECT_NEAR(resolution->perMmX, kPerMetreX / 1000.0, 0.01);
    EXPECT_NEAR(resolution->perMmY, kPerMetreY / 1000.0, 0.01);
  }
}

TEST(ReadImageResolution, FindsNoneWhereTheFileRecordsNone) {
  PrivateFolder folder("tellix_resolution_test_");
  // A PNG without its pHYs chunk (renamed, so the file stays whole).
  const std::string png = Save(Picture(40, 30, {}), folder.path() / "plain.png", "PNG");
  std::string bytes = ReadWholeFile(png);
  const auto at = bytes.find("pHYs");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 4, "teXt");
  WriteWholeFile(png, bytes);
  EXPECT_FALSE(ReadImageResolution(png));
  // A bitmap of 0 pixels per metre, and a file cut inside its header.
  const std::string bmp = Save(Picture(40, 30, {}), folder.path() / "zero.bmp", "BMP");
  bytes = ReadWholeFile(bmp);
  bytes.replace(38, 8, std::string(8, '\0'));
  WriteWholeFile(bmp, bytes);
  EXPECT_FALSE(ReadImageResolution(bmp));
  WriteWholeFile(folder.path() / "cut.jpg", std::string("\xff\xd8\xff\xe0\x00\x10JF", 8));
  EXPECT_FALSE(ReadImageResolution(folder.path() / "cut.jpg"));
  WriteWholeFile(folder.path() / "notes.txt", "not an image");
  EXPECT_FALSE(ReadImageResolution(folder.path() / "notes.txt"));
}

}  // namespace
}  // namespace tellix
