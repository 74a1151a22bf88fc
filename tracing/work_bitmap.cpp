#include "tracing/work_bitmap.h"

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "formats/files/replacing_file.h"
#include "tracing/decoder_messages.h"
#include "tracing/jpeg_ending.h"
#include "tracing/png_ending.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kHeaderSize = kFileHeaderSize + kInfoHeaderSize;
// Qt refuses to allocate larger images than this by default (256 MB); a
// photograph of 65535 x 4000 pixels needs about 1 GB in 32 bits.
constexpr int kAllocationLimitMB = 4096;

// Bytes are joined from the highest down, whatever the machine's own byte order: 0x80, 0x02 gives
// 0x02 << 8 | 0x80 = 640. At most 4 bytes fit the result.
std::uint32_t Little(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

// The reverse of Little: 640 in 4 bytes becomes 0x80, 0x02, 0, 0.
void PutLittle(unsigned char* bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

struct BitmapHeader {
  bool read = false;
  bool takenAsItIs = false;  // an uncompressed bottom-up 24-bit bitmap
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t pixelOffset = 0;  // where the rows begin
  // Why a file that starts as a bitmap cannot be one: it ends inside its
  // header. (Pixel rows it lacks read as 255, as the bitmap library reads
  // them.) Empty otherwise.
  std::string cutShort;
};

BitmapHeader ReadHeader(const fs::path& path) {
  std::array<unsigned char, kHeaderSize> bytes{};
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
  const auto got = in.gcount();
  if (got < 2 || bytes[0] != 'B' || bytes[1] != 'M') return {};
  BitmapHeader header;
  if (got < kHeaderSize) {
    header.cutShort = "the BMP file ends inside its header, after " + std::to_string(got) +
                      " of its " + std::to_string(kHeaderSize) + " bytes";
    return header;
  }
  header.read = true;
  header.pixelOffset = Little(&bytes[10], 4);
  header.width = static_cast<std::int32_t>(Little(&bytes[18], 4));
  header.height = static_cast<std::int32_t>(Little(&bytes[22], 4));
  header.takenAsItIs = Little(&bytes[14], 4) >= kInfoHeaderSize && Little(&bytes[28], 2) == 24 &&
                       Little(&bytes[30], 4) == 0 && header.width > 0 && header.height > 0;
  return header;
}

constexpr const char* kDamagedBitmapText = "the BMP file is damaged or cut short (";
constexpr const char* kDamagedTiffText = "the TIFF file is damaged or cut short (";
constexpr const char* kCutJpegText =
    "the JPEG file is cut short: it ends before its end-of-image marker";
constexpr const char* kCutPngText = "the PNG file is cut short: it ends before its IEND chunk";
constexpr const char* kEmptyFileText = "the file is empty";

bool StartsWith(const fs::path& path, std::string_view magic) {
  std::string start(magic.size(), '\0');
  std::ifstream in(path, std::ios::binary);
  return in.read(start.data(), static_cast<std::streamsize>(start.size())) && start == magic;
}

bool IsBitmapFile(const fs::path& path) {
  return StartsWith(path, "BM");
}

bool IsTiffFile(const fs::path& path) {
  using namespace std::string_view_literals;
  return StartsWith(path, "II*\0"sv) || StartsWith(path, "MM\0*"sv);
}

// What the decoders reported while a file was refused, after why.
std::string WithReported(std::string why, const DecoderMessages& reported) {
  for (std::size_t i = 0; i < reported.messages().size(); ++i)
    why += (i == 0 ? "; the decoder reported: " : "; ") + reported.messages()[i];
  return why;
}

// A TIFF's later pages are not traced; the user hears how many are left.
std::string PagesNote(int pages) {
  return "the TIFF file holds " + std::to_string(pages) + " pages; the first is traced and " +
         (pages == 2 ? std::string("the second is left out")
                     : "the other " + std::to_string(pages - 1) + " are left out");
}

std::string Name(const fs::path& path) {
  return path.filename().string();
}

LoadedImage Refused(const fs::path& source, const std::string& why) {
  return {false, "Cannot load " + Name(source) + ": " + why, 0, 0, {}};
}

LoadedImage TooLarge(const fs::path& source, long long width, long long height) {
  return Refused(source, std::to_string(width) + " x " + std::to_string(height) +
                             " pixels; an image may have at most " + std::to_string(kMaxImageSide) +
                             " pixels on each side");
}

bool FitsChannelFile(long long width, long long height) {
  return width <= kMaxImageSide && height <= kMaxImageSide;
}

// The work bitmap, whole or not at all: the bitmap library reads it next. A
// writer that fails says why, and nothing is put into place.
Status WriteWorkBitmap(const std::string& path,
                       const std::function<Status(std::ostream&)>& write) {
  ReplacingFile file(path);
  if (!file.opened().ok()) return file.opened();
  if (Status written = write(file.stream()); !written.ok()) return written;
  return file.Commit();
}

// Copies the source's bytes; a read that fails part way refuses the copy
// rather than leave the library a bitmap cut short. (Streaming the source's
// buffer into the output would stop at a read error as at the file's end.)
Status CopyBytes(std::istream& in, std::ostream& out) {
  std::vector<char> block(1 << 16);
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    out.write(block.data(), in.gcount());
    if (!out) return {};  // the commit says why
  }
  if (in.bad())
    return Status(StatusCode::CannotRead,
                  std::string("the file cannot be read to its end: ") + std::strerror(errno));
  return {};
}

LoadedImage CopyBitmap(const fs::path& source, const std::string& workBitmap,
                       const LoadedImage& loaded) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return Refused(source, std::strerror(errno));
  const auto copy = [&](std::ostream& out) { return CopyBytes(in, out); };
  if (const Status written = WriteWorkBitmap(workBitmap, copy); !written.ok())
    return Refused(source, written.code() == StatusCode::CannotRead
                               ? written.message()
                               : "cannot write the work bitmap: " + written.message());
  return loaded;
}

// The picture as a bottom-up 24-bit bitmap, blue, green, red.
void WriteBitmap(const QImage& picture, std::ostream& out) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  const int width = rgb.width(), height = rgb.height();
  const std::int64_t stride = (3 * static_cast<std::int64_t>(width) + 3) / 4 * 4;
  std::array<unsigned char, kHeaderSize> header{};
  header[0] = 'B';
  header[1] = 'M';
  PutLittle(&header[2], static_cast<std::uint32_t>(kHeaderSize + stride * height), 4);
  PutLittle(&header[10], kHeaderSize, 4);
  PutLittle(&header[14], kInfoHeaderSize, 4);
  PutLittle(&header[18], width, 4);
  PutLittle(&header[22], height, 4);
  PutLittle(&header[26], 1, 2);
  PutLittle(&header[28], 24, 2);
  out.write(reinterpret_cast<const char*>(header.data()), header.size());
  std::vector<char> row(stride, 0);
  for (int y = height - 1; y >= 0 && out; --y) {
    const uchar* pixels = rgb.constScanLine(y);
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<char>(pixels[3 * x + 2]);
      row[3 * x + 1] = static_cast<char>(pixels[3 * x + 1]);
      row[3 * x + 2] = static_cast<char>(pixels[3 * x]);
    }
    out.write(row.data(), stride);
  }
}

// Objects lie on a light background: what is transparent is background.
QImage OverWhite(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QImage flat(image.size(), QImage::Format_RGB888);
  for (int y = 0; y < argb.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    uchar* out = flat.scanLine(y);
    for (int x = 0; x < argb.width(); ++x) {
      const int alpha = qAlpha(in[x]);
      // Blends each channel with 255, where 127 rounds to the nearest value: black at alpha 128
      // gives (0 + 255 * 127 + 127) / 255 = 127. Alpha 255 leaves the value unchanged and alpha 0
      // gives 255. This needs colours not premultiplied by alpha, as Format_ARGB32 holds them.
      for (const int value : {qRed(in[x]), qGreen(in[x]), qBlue(in[x])})
        *out++ = static_cast<uchar>((value * alpha + 255 * (255 - alpha) + 127) / 255);
    }
  }
  return flat;
}

DecodedImage Decoded(LoadedImage loaded) {
  return {std::move(loaded), false, {}};
}

DecodedImage DecodeWithQt(const fs::path& source) {
  // Qt would make up the missing part of a cut JPEG and only warn.
  if (ReadJpegEnding(source) == JpegEnding::CutShort) return Decoded(Refused(source, kCutJpegText));
  // Qt would only find its image data unreadable.
  if (ReadPngEnding(source) == PngEnding::CutShort) return Decoded(Refused(source, kCutPngText));
  static std::once_flag limitSet;
  std::call_once(limitSet, [] { QImageReader::setAllocationLimit(kAllocationLimitMB); });
  const DecoderMessages reported;
  QImageReader reader(QString::fromStdString(source.string()));
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  // A turn of the picture only swaps its sides, so the size read here tells.
  if (size.isValid() && !FitsChannelFile(size.width(), size.height()))
    return Decoded(TooLarge(source, size.width(), size.height()));
  // Qt's TIFF reader counts the pages from where the reading stands, so a
  // reader of its own counts them from the start.
  const int pages =
      IsTiffFile(source) ? QImageReader(QString::fromStdString(source.string())).imageCount() : 1;
  const QImage image = reader.read();
  if (image.isNull()) {
    const std::string why = reader.errorString().toStdString();
    // Qt calls a bitmap it cannot read an unsupported format.
    const std::string cause = IsBitmapFile(source) ? kDamagedBitmapText + why + ")"
                              : IsTiffFile(source) ? kDamagedTiffText + why + ")"
                                                   : why;
    return Decoded(Refused(source, WithReported(cause, reported)));
  }
  if (!FitsChannelFile(image.width(), image.height()))
    return Decoded(TooLarge(source, image.width(), image.height()));
  DecodedImage decoded;
  // 32-bit pixels without alpha are taken as they are: converting 48 MB of
  // them to 24 bits would cost more than reading their channel.
  decoded.rgb = image.hasAlphaChannel()                 ? OverWhite(image)
                : image.format() == QImage::Format_RGB32 ? image
                                                         : image.convertToFormat(QImage::Format_RGB888);
  decoded.loaded = {true, {}, decoded.rgb.width(), decoded.rgb.height(), {}};
  for (const std::string& message : reported.messages())
    decoded.loaded.notes.push_back("the image decoder warned: " + message);
  if (pages > 1) decoded.loaded.notes.push_back(PagesNote(pages));
  return decoded;
}

}  // namespace

DecodedImage DecodeImage(const fs::path& source) {
  std::error_code error;
  if (fs::file_size(source, error) == 0 && !error) return Decoded(Refused(source, kEmptyFileText));
  const BitmapHeader header = ReadHeader(source);
  if (!header.cutShort.empty()) return Decoded(Refused(source, header.cutShort));
  if (!header.takenAsItIs) return DecodeWithQt(source);
  if (!FitsChannelFile(header.width, header.height))
    return Decoded(TooLarge(source, header.width, header.height));
  // A cut file is damaged: its missing rows are not made up.
  const std::int64_t stride = (3 * std::int64_t{header.width} + 3) / 4 * 4;
  const std::int64_t needed = header.pixelOffset + stride * header.height;
  const auto held = static_cast<std::int64_t>(fs::file_size(source, error));
  if (error || held < needed)
    return Decoded(Refused(
        source, "the BMP file is cut short: its " + std::to_string(header.height) + " rows need " +
                    std::to_string(needed) + " bytes, it holds " + std::to_string(held)));
  return {{true, {}, header.width, header.height, {}}, true, {}};
}

LoadedImage LoadWorkBitmap(const fs::path& source, const std::string& workBitmap) {
  const DecodedImage decoded = DecodeImage(source);
  if (!decoded.loaded.ok) return decoded.loaded;
  if (decoded.asBitmap) return CopyBitmap(source, workBitmap, decoded.loaded);
  const auto convert = [&](std::ostream& out) {
    WriteBitmap(decoded.rgb, out);
    return Status();
  };
  if (const Status written = WriteWorkBitmap(workBitmap, convert); !written.ok())
    return Refused(source, "cannot write the work bitmap: " + written.message());
  return decoded.loaded;
}

BitmapSize ImageFileSize(const fs::path& path) {
  const BitmapHeader header = ReadHeader(path);
  // A top-down bitmap gives its height negative.
  if (header.read)
    return {header.width, static_cast<int>(std::min<std::int64_t>(
                              std::abs(std::int64_t{header.height}), INT32_MAX))};
  // What the decoders report of the header they report again on decoding.
  const DecoderMessages reportedAgain;
  const QSize size = QImageReader(QString::fromStdString(path.string())).size();
  return size.isValid() ? BitmapSize{size.width(), size.height()} : BitmapSize{};
}

BitmapSize ReadBitmapSize(const std::string& path) {
  const BitmapHeader header = ReadHeader(path);
  // Zeros also stand for a bitmap that exists but is not of the plain 24-bit kind.
  if (!header.takenAsItIs) return {};
  return {header.width, header.height};
}

}  // namespace tellix
