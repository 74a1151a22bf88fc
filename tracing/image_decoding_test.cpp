// Damaged and unusual image files as the decoding names them: an empty file,
// a PNG and a TIFF cut short, and a TIFF of several pages; what the
// decoders report on the way stays with the image instead of reaching the
// terminal unnamed.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QtGlobal>

#include <cstdint>
#include <sstream>

#include "formats/files/private_folder.h"
#include "test_support/whole_file.h"
#include "tracing/decoder_messages.h"
#include "tracing/png_ending.h"
#include "tracing/testing/test_pictures.h"
#include "tracing/testing/test_tiff.h"
#include "tracing/work_bitmap.h"

namespace tellix {
namespace {

using namespace test_pictures;
using test_tiff::Tiff;

// Encoded in memory, so that the tests can cut the bytes at any place before a file is written.
std::string Png() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(QImageWriter(&buffer, "png").write(Picture(30, 20, {{15, 10, 6}})));
  return bytes.toStdString();
}

PngEnding EndingOf(const std::string& bytes) {
  std::istringstream in(bytes);
  return ReadPngEnding(in);
}

TEST(PngEnding, AWholeFileEndsWholeAndEveryPrefixIsCutShort) {
  const std::string png = Png();
  EXPECT_EQ(EndingOf(png), PngEnding::Whole);
  // Starts at 8 because the PNG signature is 8 bytes long: from there on a prefix is known as a
  // PNG that lacks its end, while the 5 bytes tried below are not yet a PNG.
  for (std::size_t size = 8; size < png.size(); ++size)
    ASSERT_EQ(EndingOf(png.substr(0, size)), PngEnding::CutShort) << size;
  EXPECT_EQ(EndingOf(""), PngEnding::NotPng);
  EXPECT_EQ(EndingOf(png.substr(0, 5)), PngEnding::NotPng);
}

// Counts the messages that no DecoderMessages took. It is a global because Qt's message handler is
// a plain function pointer, so the lambda below can capture nothing.
int unnamedMessages = 0;

class ImageDecodingTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Must come before CollectDecoderMessages, which keeps the handler it replaces and passes
    // uncollected messages on to it. Installed afterwards, this one would displace the collecting
    // handler and count every message.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {
      ++unnamedMessages;
    });
    CollectDecoderMessages();
  }
  void SetUp() override { ASSERT_TRUE(folder_.ok()); }

  // Writes the bytes under `name` in the test's private folder; the expected messages quote that
  // name.
  DecodedImage Decode(const std::string& name, const std::string& bytes) {
    const auto path = folder_.path() / name;
    WriteWholeFile(path, bytes);
    return DecodeImage(path);
  }

  PrivateFolder folder_{"tellix_image_decoding_test_"};
};

TEST_F(ImageDecodingTest, ADamagedFileSaysWhatIsWrongWithIt) {
  const std::string png = Png(), tiff = Tiff(1);
  // The uncut files must load first, so that the failures below can only come from the missing
  // bytes.
  ASSERT_TRUE(Decode("whole.png", png).loaded.ok);
  ASSERT_TRUE(Decode("whole.tif", tiff).loaded.ok);
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  // The 20 bytes cut from the PNG take its whole 12-byte IEND chunk and 8 bytes before it. For the
  // TIFF, the decoder's two reports are expected in the order made, joined by "; ", each with the
  // libtiff module in front.
  const Case cases[] = {
      {"empty.png", "", "Cannot load empty.png: the file is empty"},
      {"cut.png", png.substr(0, png.size() - 20),
       "Cannot load cut.png: the PNG file is cut short: it ends before its IEND chunk"},
      {"cut.tif", tiff.substr(0, tiff.size() - 40),
       "Cannot load cut.tif: the TIFF file is damaged or cut short (Unable to read image data); "
       "the decoder reported: TIFFReadDirectory: Bogus \"StripByteCounts\" field, ignoring and "
       "calculating from imagelength; TIFFFillStrip: Read error at scanline 4294967295; got 88 "
       "bytes, expected 128"},
  };
  // libtiff names its own functions; the file is named by the message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LoadedImage loaded = Decode(c.name, c.bytes).loaded;
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.message, c.message);
  }
  // A libtiff report made outside a collector would show up here as well, since CollectTiff hands
  // it to qWarning.
  EXPECT_EQ(unnamedMessages, 0);
}

TEST_F(ImageDecodingTest, TheFirstPageOfATiffIsTracedAndTheOthersAreNamed) {
  // A single page gives no note at all.
  EXPECT_TRUE(Decode("one.tif", Tiff(1)).loaded.notes.empty());
  const LoadedImage two = Decode("two.tif", Tiff(2)).loaded;
  ASSERT_TRUE(two.ok);
  EXPECT_EQ(two.width, 16);
  EXPECT_EQ(two.notes, std::vector<std::string>{
                           "the TIFF file holds 2 pages; the first is traced and the second is "
                           "left out"});
  // From three pages on the note counts the pages left out, here 3 - 1 = 2, instead of naming the
  // second.
  EXPECT_EQ(Decode("three.tif", Tiff(3)).loaded.notes,
            std::vector<std::string>{
                "the TIFF file holds 3 pages; the first is traced and the other 2 are left out"});
}

// Outside a decoding, messages reach the handler installed before.
TEST_F(ImageDecodingTest, MessagesOfADecodingStayWithIt) {
  // The counter is shared by the tests of this program, so it starts afresh here.
  unnamedMessages = 0;
  {
    DecoderMessages reported;
    qWarning("Read Error");
    // The repeated text is kept once, as Add skips a message it already holds.
    qWarning("Read Error");
    EXPECT_EQ(reported.messages(), std::vector<std::string>{"Read Error"});
  }
  EXPECT_EQ(unnamedMessages, 0);
  // The collector ended with the block above and put back the outer one, here none, so this
  // message goes on to the counting handler.
  qWarning("after the decoding");
  EXPECT_EQ(unnamedMessages, 1);
}

}  // namespace
}  // namespace tellix
