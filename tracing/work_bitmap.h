// Loads an image file of the batch as the current work bitmap: a 24-bit
// bitmap the bitmap library takes is copied as it is; PNG, JPEG, TIFF and
// every other bitmap are read through Qt's image reader and written as a
// 24-bit bitmap, transparent parts over white.
#pragma once

#include <filesystem>
#include <string>

namespace tellix {

// The sides a channel file can hold.
inline constexpr int kMaxImageSide = 65535;

struct LoadedImage {
  bool ok = false;
  std::string message;  // why not, naming the file
  int width = 0;
  int height = 0;
};

// Replaces `workBitmap` (overwriting it and leaving it writable) by the
// image of `source`.
LoadedImage LoadWorkBitmap(const std::filesystem::path& source, const std::string& workBitmap);

// Width and height of a 24-bit bitmap written by the suite, or 0 and 0.
struct BitmapSize {
  int width = 0;
  int height = 0;
};
BitmapSize ReadBitmapSize(const std::string& path);

}  // namespace tellix
