#include "tracing/trace_memory.h"

#include <gtest/gtest.h>

#include "formats/files/private_folder.h"
#include "test_support/whole_file.h"
#include "tracing/testing/test_pictures.h"

namespace tellix {
namespace {

using namespace test_pictures;

// The estimate comes from the header of each kind of file; an image the
// trace refuses unread, and a file that is no image, take nothing.
TEST(TracePeakBytes, FollowsTheHeadersPixelsAndTheSteps) {
  PrivateFolder folder("tellix_trace_memory_test_");
  ASSERT_TRUE(folder.ok());
  const QImage picture = Picture(120, 80, {{40, 40, 20}});
  const std::string bmp = Save(picture, folder.path() / "a.bmp", "BMP");
  const std::string png = Save(picture, folder.path() / "a.png", "PNG");
  const std::string jpeg = Save(picture, folder.path() / "a.jpg", "JPEG");
  const std::string text = (folder.path() / "notes.bmp").string();
  WriteWholeFile(text, "no image");
  constexpr std::int64_t kPixels = 120 * 80;
  TraceSettings plain, separate, small;
  separate.separate = true;
  small.maxPixels = kPixels - 1;
  for (const std::string& image : {bmp, png, jpeg}) {
    SCOPED_TRACE(image);
    EXPECT_EQ(TracePeakBytes(image, plain, false), kPixels * kTracePeakBytesPerPixel);
    EXPECT_EQ(TracePeakBytes(image, separate, false), kPixels * kSeparationPeakBytesPerPixel);
    EXPECT_EQ(TracePeakBytes(image, plain, true),
              kPixels * (kTracePeakBytesPerPixel + kPicturesBytesPerPixel));
    EXPECT_EQ(TracePeakBytes(image, small, true), 0);
  }
  EXPECT_EQ(TracePeakBytes(text, plain, true), 0);
}

}  // namespace
}  // namespace tellix
