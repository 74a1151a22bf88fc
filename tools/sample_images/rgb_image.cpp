/*
 * Turns an RgbImage into a file in two ways: the bitmap is put together here, header fields first
 * and then the rows, while the PNG is left to Qt's writer.
 */
#include "tools/sample_images/rgb_image.h"

#include <QFile>
#include <QImage>
#include <fstream>

namespace tellix::samples {
namespace {

void Put16(std::ofstream& out, std::uint32_t v) {
  const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

}  // namespace

bool WriteBmp24(const RgbImage& image, const std::filesystem::path& path) {
  // Bitmap rows take a multiple of 4 bytes: 5 pixels are 15 bytes and fill 16, 1200 pixels are
  // 3600 and need no padding.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
  const std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(image.height);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write("BM", 2);
  Put32(out, 54 + dataBytes);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(image.width));
  Put32(out, static_cast<std::uint32_t>(image.height));
  Put16(out, 1);   // planes
  Put16(out, 24);  // bits per pixel
  Put32(out, 0);   // no compression
  Put32(out, dataBytes);
  Put32(out, 11811);  // 300 dpi, as pixels per metre
  Put32(out, 11811);
  Put32(out, 0);
  Put32(out, 0);
  std::vector<char> row(rowBytes, 0);
  // A positive height in the header means that the bottom row comes first. The loop leaves the
  // padding bytes of `row` at zero.
  for (int y = image.height - 1; y >= 0; --y) {
    const std::uint8_t* p = &image.rgb[static_cast<std::size_t>(y) * image.width * 3];
    for (int x = 0; x < image.width; ++x) {
      row[x * 3] = static_cast<char>(p[x * 3 + 2]);
      row[x * 3 + 1] = static_cast<char>(p[x * 3 + 1]);
      row[x * 3 + 2] = static_cast<char>(p[x * 3]);
    }
    out.write(row.data(), rowBytes);
  }
  // Closing flushes the buffer, so that a late write error still shows in the result.
  out.close();
  return static_cast<bool>(out);
}

bool WritePng(const RgbImage& image, const std::filesystem::path& path) {
  // The row length is given because Qt otherwise takes rows as aligned to 4 bytes.
  const QImage view(image.rgb.data(), image.width, image.height, image.width * 3,
                    QImage::Format_RGB888);
  return view.save(QFile::decodeName(path.c_str()), "PNG");
}

}  // namespace tellix::samples
