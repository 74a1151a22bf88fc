// The JPEG's end, read from its markers, against files Qt's own writer makes:
// every whole one, baseline or progressive, ends whole; every shorter prefix
// of one is cut short; and a file cut short is refused without being
// decoded (so Qt has nothing to warn about).
#include "tracing/jpeg_ending.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QtGlobal>

#include <sstream>

#include "formats/files/private_folder.h"
#include "test_support/whole_file.h"
#include "tracing/testing/test_pictures.h"
#include "tracing/work_bitmap.h"

namespace tellix {
namespace {

using namespace test_pictures;

std::string Jpeg(bool progressive) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(progressive);
  writer.setQuality(90);
  EXPECT_TRUE(writer.write(Picture(60, 40, {{30, 20, 12}})));
  return bytes.toStdString();
}

JpegEnding EndingOf(const std::string& bytes) {
  std::istringstream in(bytes);
  return ReadJpegEnding(in);
}

TEST(JpegEnding, WholeFilesEndWholeAndEveryPrefixIsCutShort) {
  for (const bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    const std::string jpeg = Jpeg(progressive);
    EXPECT_EQ(EndingOf(jpeg), JpegEnding::Whole);
    EXPECT_EQ(EndingOf(jpeg + "camera data after the image"), JpegEnding::Whole);
    for (std::size_t size = 2; size < jpeg.size(); ++size)
      ASSERT_EQ(EndingOf(jpeg.substr(0, size)), JpegEnding::CutShort) << size;
  }
  EXPECT_EQ(EndingOf(""), JpegEnding::NotJpeg);
  EXPECT_EQ(EndingOf("\x89PNG\r\n"), JpegEnding::NotJpeg);
}

int qtMessages = 0;

TEST(JpegEnding, ACutJpegIsRefusedUndecoded) {
  PrivateFolder folder("tellix_jpeg_ending_test_");
  ASSERT_TRUE(folder.ok());
  const std::string jpeg = Jpeg(false);
  const auto path = folder.path() / "cut.jpg";
  WriteWholeFile(path, jpeg.substr(0, jpeg.size() / 2));
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString&) { ++qtMessages; });
  const DecodedImage decoded = DecodeImage(path);
  qInstallMessageHandler(previous);
  EXPECT_FALSE(decoded.loaded.ok);
  EXPECT_EQ(
      decoded.loaded.message,
      "Cannot load cut.jpg: the JPEG file is cut short: it ends before its end-of-image marker");
  EXPECT_EQ(qtMessages, 0);
  WriteWholeFile(path, jpeg);
  EXPECT_TRUE(DecodeImage(path).loaded.ok);
}

}  // namespace
}  // namespace tellix
