/*
 * Multiplies the pixel count from the image's header by a per-pixel cost chosen from the settings.
 */
#include "tracing/trace_memory.h"

#include "tracing/work_bitmap.h"

namespace tellix {

std::int64_t TracePeakBytes(const std::filesystem::path& image, const TraceSettings& settings,
                            bool pictures) {
  const BitmapSize size = ImageFileSize(image);
  // Widened before multiplying, since 65535 x 65535 overflows a 32-bit int.
  const std::int64_t pixels = std::int64_t{size.width} * size.height;
  // ImageFileSize drops the sign of a bitmap's height but not its width, so the product can be
  // negative.
  if (pixels <= 0 || pixels > settings.maxPixels) return 0;
  const std::int64_t steps =
      settings.separate ? kSeparationPeakBytesPerPixel : kTracePeakBytesPerPixel;
  return pixels * (steps + (pictures ? kPicturesBytesPerPixel : 0));
}

}  // namespace tellix
