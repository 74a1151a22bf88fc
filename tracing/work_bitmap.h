// Loads an image file of the batch as the current work bitmap: a 24-bit
// bitmap the bitmap library takes is copied as it is; PNG, JPEG, TIFF and
// every other bitmap are read through Qt's image reader and written as a
// 24-bit bitmap, transparent parts over white.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "imaging/gray_image.h"

namespace tellix {

struct LoadedImage {
  bool ok = false;
  std::string message;  // why not, naming the file
  int width = 0;
  int height = 0;
  std::vector<std::string> notes;  // what the user must hear of an image loaded
};

// An image file as a step reads it: a 24-bit bitmap the bitmap library
// takes is left to it as it is (`asBitmap`); any other image is decoded into
// `rgb`, of QImage::Format_RGB888 or Format_RGB32, transparent parts over
// white.
struct DecodedImage {
  LoadedImage loaded;
  bool asBitmap = false;
  QImage rgb;
};
DecodedImage DecodeImage(const std::filesystem::path& source);

// Replaces `workBitmap` by the image of `source`, whole or not at all (an
// existing work bitmap stays as it was when the new one cannot be written,
// and the message says why).
LoadedImage LoadWorkBitmap(const std::filesystem::path& source, const std::string& workBitmap);

// Width and height of a 24-bit bitmap written by the suite, or 0 and 0.
struct BitmapSize {
  int width = 0;
  int height = 0;
};
BitmapSize ReadBitmapSize(const std::string& path);

// Width and height of any image file as its header gives them, without
// decoding its pixels; 0 and 0 when it tells none.
BitmapSize ImageFileSize(const std::filesystem::path& path);

}  // namespace tellix
