// Writes the labeling benchmark's two channels as channel files, so that
// the OpenCV peer labels the very images Pixolen does:
//
//   write_bench_channels DIR    ->  DIR/blobs.r, DIR/noise.r
#include <cstdio>
#include <string>

#include "imaging/channel_file.h"
#include "imaging/testing/photo_images.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_bench_channels DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  if (tellix::WriteChannelFile(dir + "/blobs.r", tellix::BlobImage()) != tellix::ImageStatus::Ok ||
      tellix::WriteChannelFile(dir + "/noise.r", tellix::NoiseImage()) != tellix::ImageStatus::Ok) {
    std::fprintf(stderr, "write_bench_channels: cannot write into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
