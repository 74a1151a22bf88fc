// The integer statuses with which the imaging and bitmap libraries report,
// the status of an image operation. The values cross the libraries' C
// interfaces unchanged.
#pragma once

#include <cstdint>

namespace tellix {

enum class ImageStatus : std::int32_t {
  Ok = 0,
  ReadFailure = 1,        // the input is in error, or ends inside a header
  WriteFailure = 2,       // an output stream reports an error
  CannotOpen = 3,         // a file cannot be opened or created
  EmptyFile = 5,          // the input holds no byte at all
  NotBitmap = 6,          // no "BM" signature, or not 24 bits per pixel
  Compressed = 7,         // the bitmap is compressed
  BadDimension = 9,       // a width, height or rectangle that cannot be used
  OperationFailed = 100,  // the operation itself failed (bad argument, untraceable outline)
};

inline std::int32_t ImageStatusCode(ImageStatus status) {
  return static_cast<std::int32_t>(status);
}

}  // namespace tellix
