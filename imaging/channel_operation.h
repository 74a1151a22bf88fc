// The order in which every operation that replaces a channel works: read
// the channel file, compute the result in memory, and only then rewrite the
// file. A failure before the writing leaves the channel file untouched.
#pragma once

#include <cstdint>
#include <functional>

#include "imaging/gray_image.h"
#include "imaging/image_status.h"

namespace tellix {

// Reads channel `channel` of `base` (see ChannelPath): CannotOpen for a null
// base, OperationFailed for a channel index other than 0, 1 or 2, else the
// status of ReadChannelFile.
ImageStatus ReadChannelOf(const char* base, std::int32_t channel, GrayImage& image);

// Reads the channel, lets `transform` turn the image into its result, and
// writes the result back when the transform returned Ok.
ImageStatus ReplaceChannel(const char* base, std::int32_t channel,
                           const std::function<ImageStatus(GrayImage& image)>& transform);

}  // namespace tellix
