// The most memory tracing one image takes on the memory route, estimated
// from the image file's header before anything is decoded, so that a batch
// starts no more images at once than the memory holds.
#pragma once

#include <cstdint>
#include <filesystem>

#include "tracing/image_trace.h"

namespace tellix {

// Bytes a pixel at the steps' peak, each the peak resident size of tracing
// one image of 12000 x 12000 pixels less that of a small one, rounded up.
// The peak is Load and Gray Scale: a picture Qt decodes (PNG, JPEG, TIFF,
// any other bitmap) takes 4 bytes a pixel (3 more while transparency is laid
// over white) until its grey channel (1) is taken; a 24-bit bitmap is read
// straight into its channel. The filters work on the grey image in place,
// and the labeling's runs, their components and object sums, a few bytes a
// run, stay below the decoded picture on images of objects on a ground.
inline constexpr std::int64_t kTracePeakBytesPerPixel = 8;
// Separating touching objects holds, beside the grey image, each pixel's
// squared distance (8 bytes), its place in the flooding order (4) and its
// basin (4).
inline constexpr std::int64_t kSeparationPeakBytesPerPixel = 18;
// A contact sheet or quality table keeps the loaded and the filtered
// pictures, 4 bytes a pixel each, to the end, and marks the objects in a
// byte a pixel beside them.
inline constexpr std::int64_t kPicturesBytesPerPixel = 9;

// The estimate for `image` traced with `settings`, `pictures` when its
// contact sheet or quality row is made; 0 for an image the trace refuses
// before decoding it (more than settings.maxPixels) or whose header tells
// no size.
std::int64_t TracePeakBytes(const std::filesystem::path& image, const TraceSettings& settings,
                            bool pictures);

}  // namespace tellix
