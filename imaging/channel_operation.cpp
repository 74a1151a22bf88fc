/*
 * Runs a channel operation as read, transform, write, and stops at the first status other than Ok,
 * so the file is rewritten only from a finished result.
 */
#include "imaging/channel_operation.h"

#include "imaging/channel_file.h"

namespace tellix {

Status ReadChannelOf(const char* base, std::int32_t channel, GrayImage& image) {
  if (base == nullptr) return Status::CannotOpen;
  const auto path = ChannelPath(base, channel);
  if (!path) return Status::OperationFailed;
  return ReadChannelFile(*path, image);
}

Status ReplaceChannel(const char* base, std::int32_t channel,
                      const std::function<Status(GrayImage& image)>& transform) {
  GrayImage image;
  if (const Status status = ReadChannelOf(base, channel, image); status != Status::Ok)
    return status;
  if (const Status status = transform(image); status != Status::Ok) return status;
  // ChannelPath holds a value here, as ReadChannelOf has already succeeded with the same base and
  // channel.
  return WriteChannelFile(*ChannelPath(base, channel), image);
}

}  // namespace tellix
