// The resolution an image file records (PNG pHYs, JFIF and EXIF, TIFF,
// bitmap), read from its headers alone: any resolution found is a finite
// positive number of pixels per millimetre each way.
#include <cmath>
#include <fstream>

#include "formats/files/private_folder.h"
#include "fuzz/fuzz_input.h"
#include "tracing/image_resolution.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  static PrivateFolder folder("tellix_fuzz_");
  const auto path = folder.path() / "scan";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << fuzz::Text(data, size);
  const auto resolution = ReadImageResolution(path);
  if (!resolution) return 0;
  for (const double perMm : {resolution->perMmX, resolution->perMmY})
    fuzz::Check(std::isfinite(perMm) && perMm > 0, "a resolution is finite and positive");
  const double area = AreaPerPixel(*resolution);
  fuzz::Check(std::isfinite(area) && area > 0, "a pixel's area is finite and positive");
  return 0;
}
