#include "imaging/channel_operation.h"

#include "imaging/channel_file.h"

namespace tellix {

ImagingStatus ReadChannelOf(const char* base, std::int32_t channel, GrayImage& image) {
  if (base == nullptr) return ImagingStatus::CannotOpen;
  const auto path = ChannelPath(base, channel);
  if (!path) return ImagingStatus::OperationFailed;
  return ReadChannelFile(*path, image);
}

ImagingStatus ReplaceChannel(const char* base, std::int32_t channel,
                             const std::function<ImagingStatus(GrayImage& image)>& transform) {
  GrayImage image;
  if (const ImagingStatus status = ReadChannelOf(base, channel, image); status != ImagingStatus::Ok)
    return status;
  if (const ImagingStatus status = transform(image); status != ImagingStatus::Ok) return status;
  return WriteChannelFile(*ChannelPath(base, channel), image);
}

}  // namespace tellix
