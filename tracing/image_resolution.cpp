/*
 * Works out how many pixels lie on a millimetre from the headers of an image file.
 * ReadImageResolution picks the reader by the file's first bytes, so a wrong extension does no
 * harm. The readers walk their headers through one FileBytes, whose absolute offsets and optional
 * results turn a truncated file into "no resolution". The JPEG reader passes its EXIF block on to
 * the TIFF reader, and the densities found go through Resolution, which converts the unit and
 * refuses zeros.
 */
#include "tracing/image_resolution.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace tellix {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMmPerMetre = 1000;
constexpr double kMmPerCm = 10;

// Reads bytes at any place of a file; a read past its end gives nothing.
class FileBytes {
 public:
  explicit FileBytes(const std::filesystem::path& path) : in_(path, std::ios::binary) {}
  bool ok() const { return static_cast<bool>(in_); }

  // An earlier read past the end leaves the stream failed, and seekg does nothing on a failed
  // stream; clear() makes each read independent of the last.
  bool Read(std::uint64_t at, void* into, std::size_t count) {
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(at));
    return in_.read(static_cast<char*>(into), static_cast<std::streamsize>(count)) &&
           static_cast<std::size_t>(in_.gcount()) == count;
  }
  // `size` is 1 to 4, the room in `bytes`. The loop takes the most significant byte first: 01 02
  // gives 258 in big endian and 513 in little endian.
  std::optional<std::uint32_t> Unsigned(std::uint64_t at, int size, bool bigEndian) {
    std::array<std::uint8_t, 4> bytes{};
    if (!Read(at, bytes.data(), static_cast<std::size_t>(size))) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
      value |= static_cast<std::uint32_t>(bytes[bigEndian ? i : size - 1 - i]) << (8 * (size - 1 - i));
    return value;
  }

 private:
  std::ifstream in_;
};

// Written as !(x > 0) so that NaN is refused along with 0, the value of a tag that was not found.
// 600 per inch gives 600 / 25.4, about 23.62 per millimetre.
std::optional<ImageResolution> Resolution(double x, double y, double mmPerUnit) {
  if (!(x > 0) || !(y > 0)) return std::nullopt;
  return ImageResolution{x / mmPerUnit, y / mmPerUnit};
}

// The resolution tags of a TIFF structure that starts at `base` (a TIFF
// file, or the EXIF data of a JPEG): XResolution, YResolution and
// ResolutionUnit (2 inch, the default; 3 centimetre; 1 none).
std::optional<ImageResolution> TiffResolution(FileBytes& file, std::uint64_t base) {
  char order[2];
  if (!file.Read(base, order, 2)) return std::nullopt;
  const bool big = order[0] == 'M' && order[1] == 'M';
  if (!big && !(order[0] == 'I' && order[1] == 'I')) return std::nullopt;
  // Offsets inside the structure count from its own start, so `base` is added to each.
  const auto ifd = file.Unsigned(base + 4, 4, big);
  const auto entries = ifd ? file.Unsigned(base + *ifd, 2, big) : std::nullopt;
  if (!entries) return std::nullopt;
  double x = 0, y = 0;
  std::uint32_t unit = 2;
  for (std::uint32_t i = 0; i < *entries; ++i) {
    // The directory is a 2-byte count and then 12-byte entries: with the directory at 8, entry 1
    // starts at 8 + 2 + 12 = 22.
    const std::uint64_t entry = base + *ifd + 2 + 12ull * i;
    const auto tag = file.Unsigned(entry, 2, big);
    if (!tag) return std::nullopt;
    if (*tag == 296) {
      // A 2-byte value stands in the entry itself, at the front of its value field in either byte
      // order.
      if (const auto value = file.Unsigned(entry + 8, 2, big)) unit = *value;
    } else if (*tag == 282 || *tag == 283) {
      // A RATIONAL: the offset of a numerator and a denominator.
      const auto at = file.Unsigned(entry + 8, 4, big);
      const auto numerator = at ? file.Unsigned(base + *at, 4, big) : std::nullopt;
      const auto denominator = at ? file.Unsigned(base + *at + 4, 4, big) : std::nullopt;
      if (numerator && denominator && *denominator != 0)
        (*tag == 282 ? x : y) = static_cast<double>(*numerator) / *denominator;
    }
  }
  if (unit == 2) return Resolution(x, y, kMmPerInch);
  if (unit == 3) return Resolution(x, y, kMmPerCm);
  return std::nullopt;
}

std::optional<ImageResolution> PngResolution(FileBytes& file) {
  // Chunks after the signature until the image data; pHYs comes before it.
  for (std::uint64_t at = 8;;) {
    const auto length = file.Unsigned(at, 4, true);
    char type[4];
    if (!length || !file.Read(at + 4, type, 4) || std::memcmp(type, "IDAT", 4) == 0)
      return std::nullopt;
    if (std::memcmp(type, "pHYs", 4) == 0) {
      const auto x = file.Unsigned(at + 8, 4, true), y = file.Unsigned(at + 12, 4, true);
      const auto unit = file.Unsigned(at + 16, 1, true);
      // An empty `unit` also compares unequal to 1, so a chunk cut before its last byte ends here.
      if (!x || !y || unit != 1u) return std::nullopt;  // 1: per metre
      return Resolution(*x, *y, kMmPerMetre);
    }
    // Length, type and checksum take 12 bytes around the data. The 64-bit sum does not wrap for a
    // huge length; the next read then fails and ends the loop.
    at += 12ull + *length;
  }
}

// A JFIF density with a unit wins at once; an EXIF resolution is only kept until the headers end.
std::optional<ImageResolution> JpegResolution(FileBytes& file) {
  std::optional<ImageResolution> exif;
  for (std::uint64_t at = 2;;) {
    const auto marker = file.Unsigned(at, 2, true);
    const auto length = file.Unsigned(at + 2, 2, true);
    // The scan's data follows its header (FFDA): no header comes after it.
    if (!marker || !length || (*marker >> 8) != 0xFF || *marker == 0xFFDA) return exif;
    char name[6] = {};
    file.Read(at + 4, name, sizeof name);
    if (*marker == 0xFFE0 && std::memcmp(name, "JFIF\0", 5) == 0) {
      const auto unit = file.Unsigned(at + 11, 1, true);
      const auto x = file.Unsigned(at + 12, 2, true), y = file.Unsigned(at + 14, 2, true);
      // 1 dots per inch, 2 per centimetre; 0 gives only the pixels' aspect.
      if (unit && x && y && (*unit == 1 || *unit == 2))
        return Resolution(*x, *y, *unit == 1 ? kMmPerInch : kMmPerCm);
    } else if (*marker == 0xFFE1 && std::memcmp(name, "Exif\0\0", 6) == 0 && !exif) {
      exif = TiffResolution(file, at + 10);
    }
    // The length counts its own two bytes but not the marker's: 16 moves on by 18.
    at += 2ull + *length;
  }
}

std::optional<ImageResolution> BitmapResolution(FileBytes& file) {
  const auto x = file.Unsigned(38, 4, false), y = file.Unsigned(42, 4, false);
  // The fields are signed, so larger values are negative numbers.
  if (!x || !y || *x > 0x7fffffffu || *y > 0x7fffffffu) return std::nullopt;
  return Resolution(*x, *y, kMmPerMetre);
}

}  // namespace

std::optional<ImageResolution> ReadImageResolution(const std::filesystem::path& image) {
  FileBytes file(image);
  std::array<std::uint8_t, 8> head{};
  if (!file.ok() || !file.Read(0, head.data(), 4)) return std::nullopt;
  if (head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G')
    return PngResolution(file);
  if (head[0] == 0xFF && head[1] == 0xD8) return JpegResolution(file);
  if ((head[0] == 'I' && head[1] == 'I') || (head[0] == 'M' && head[1] == 'M'))
    return TiffResolution(file, 0);
  if (head[0] == 'B' && head[1] == 'M') return BitmapResolution(file);
  return std::nullopt;
}

}  // namespace tellix
