// The most memory tracing one image takes on the memory route, estimated
// from the image file's header before anything is decoded, so that a batch
// starts no more images at once than the memory holds.
#pragma once

#include <cstdint>
#include <filesystem>

#include "tracing/image_trace.h"

namespace tellix {

// Bytes a pixel at the steps' peak, from the peak resident size of
// `tellix trace --jobs 1` on one image of 12000 x 12000 pixels less that of
// a small one. The peak is Load and Gray Scale: a picture Qt decodes (PNG,
// JPEG, TIFF, any other bitmap) takes 4 bytes a pixel beside its grey
// channel (1) until the channel is taken, 5.0 measured on a PNG; a
// transparent one holds 7 while it is laid over white. A 24-bit bitmap is
// read straight into its channel (1.0 measured). The filters work on the
// grey image in place, and the labeling's runs, their components and object
// sums, a few bytes a run, stay below that on images of objects on a ground.
inline constexpr std::int64_t kTracePeakBytesPerPixel = 8;
// Separating touching objects holds, beside the grey image, each pixel's
// squared distance (8 bytes), its place in the flooding order (4) and its
// basin (4): 17.0 measured on a bitmap.
inline constexpr std::int64_t kSeparationPeakBytesPerPixel = 18;
// A contact sheet or quality table keeps the filtered picture (4 bytes a
// pixel) to the end and marks its objects in a byte a pixel; the loaded
// picture shares the decoded one's pixels, or, from a bitmap, takes the
// place the decoded picture would. 5.4 more measured on a PNG.
inline constexpr std::int64_t kPicturesBytesPerPixel = 6;

// The estimate for `image` traced with `settings`, `pictures` when its
// contact sheet or quality row is made; 0 for an image the trace refuses
// before decoding it (more than settings.maxPixels) or whose header tells
// no size.
std::int64_t TracePeakBytes(const std::filesystem::path& image, const TraceSettings& settings,
                            bool pictures);

}  // namespace tellix
