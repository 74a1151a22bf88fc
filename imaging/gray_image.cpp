/*
 * Builds an image filled with one value, and throws std::invalid_argument for a refused size
 * before allocating any pixels.
 */
#include "imaging/gray_image.h"

#include <stdexcept>

namespace tellix {

GrayImage::GrayImage(int width, int height, std::uint8_t fill) : width_(width), height_(height) {
  if (!IsImageSize(width, height)) throw std::invalid_argument("image size out of range");
  pixels_.assign(static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height), fill);
}

}  // namespace tellix
