// The channel file reader of the imaging and bitmap libraries. An image
// read and written again reads back the same.
#include <sstream>

#include "fuzz/fuzz_input.h"
#include "imaging/channel_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  const std::string text = fuzz::Text(data, size);
  std::istringstream header(text);
  ChannelSize claimed;
  if (ReadChannelHeader(header, claimed) == ImageStatus::Ok &&
      std::int64_t{claimed.width} * claimed.height > fuzz::kMaxFuzzPixels)
    return 0;
  std::istringstream stream(text);
  GrayImage image;
  if (ReadChannel(stream, image) != ImageStatus::Ok) return 0;
  std::stringstream written;
  fuzz::Check(WriteChannel(written, image) == ImageStatus::Ok, "an image read can be written");
  GrayImage again;
  fuzz::Check(ReadChannel(written, again) == ImageStatus::Ok && again == image,
              "a written image reads back the same");
  return 0;
}
