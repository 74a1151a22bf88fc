// Draws the sample images: 12 leaf images of 1200 x 900 pixels as 24-bit
// bitmaps in DIR and as PNG in DIR/png, and DIR/families.txt. The same files
// on every run; --images, --size and --no-png draw larger batches, such as
// the 100 images of 12 megapixels the speed figures use.
//
//   make_sample_images DIR [--images N] [--size WxH] [--no-png]
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/sample_images/sample_set.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: make_sample_images DIR [--images N] [--size WxH] [--no-png]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  tellix::samples::SampleSettings settings;
  const char* folder = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-png") == 0) {
      settings.png = false;
    } else if (std::strcmp(argv[i], "--images") == 0 && i + 1 < argc) {
      settings.images = std::atoi(argv[++i]);
      if (settings.images < 1 || settings.images > 9999) return Usage();
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &settings.width, &settings.height) != 2 ||
          settings.width < 300 || settings.height < 225 || settings.width > 20000 ||
          settings.height > 20000)
        return Usage();
    } else if (argv[i][0] != '-' && !folder) {
      folder = argv[i];
    } else {
      return Usage();
    }
  }
  if (!folder) return Usage();
  if (const tellix::Status written = tellix::samples::WriteSample(folder, settings);
      !written.ok()) {
    std::fprintf(stderr, "make_sample_images: %s\n", written.message().c_str());
    return 1;
  }
  std::printf("make_sample_images: %d images of %d x %d in %s\n", settings.images, settings.width,
              settings.height, folder);
  return 0;
}
