// The resolution an image file records for its pixels, for scans that hold
// no scale object: PNG's pHYs chunk, the density of a JPEG's JFIF header or
// the resolution tags of its EXIF data, a TIFF's resolution tags and a
// bitmap's pixels per metre. Only the headers are read, through bounds
// checks; a file without a resolution in a unit of length has none.
#pragma once

#include <filesystem>
#include <optional>

namespace tellix {

struct ImageResolution {
  double perMmX = 0;  // pixels per millimetre across
  double perMmY = 0;  // and down
};

std::optional<ImageResolution> ReadImageResolution(const std::filesystem::path& image);

// Square millimetres per pixel.
inline double AreaPerPixel(const ImageResolution& resolution) {
  return 1 / (resolution.perMmX * resolution.perMmY);
}

}  // namespace tellix
