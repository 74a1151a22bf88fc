/*
 * Turns a base path and channel index into a file to read, and rewrites that same file once a
 * transform of the image in memory has succeeded.
 */
#include "imaging/channel_operation.h"

#include "imaging/channel_file.h"

namespace tellix {

ImageStatus ReadChannelOf(const char* base, std::int32_t channel, GrayImage& image) {
  if (base == nullptr) return ImageStatus::CannotOpen;
  const auto path = ChannelPath(base, channel);
  if (!path) return ImageStatus::OperationFailed;
  return ReadChannelFile(*path, image);
}

ImageStatus ReplaceChannel(const char* base, std::int32_t channel,
                           const std::function<ImageStatus(GrayImage& image)>& transform) {
  GrayImage image;
  if (const ImageStatus status = ReadChannelOf(base, channel, image); status != ImageStatus::Ok)
    return status;
  if (const ImageStatus status = transform(image); status != ImageStatus::Ok) return status;
  // The path can be dereferenced unchecked, since ReadChannelOf has already refused a null base
  // and a bad index.
  return WriteChannelFile(*ChannelPath(base, channel), image);
}

}  // namespace tellix
