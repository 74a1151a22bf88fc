// The bitmap readers behind RastolaConv and PartialBmp: the headers, the
// split into channels, and a rectangle cut out with corners taken from the
// input's first bytes. Also the channel files back into a bitmap.
#include <sstream>

#include "bitmaps/bitmap_conversion.h"
#include "bitmaps/bitmap_header.h"
#include "fuzz/fuzz_input.h"

namespace {

// Discards what is written, so that only the reading costs.
class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  if (size < 4) return 0;
  auto corner = [&](int i) { return static_cast<std::int32_t>(data[i]) - 8; };
  const PixelCorners corners{corner(0), corner(1), corner(2), corner(3)};
  const std::string text = fuzz::Text(data + 4, size - 4);

  std::istringstream probe(text);
  BitmapHeader header;
  if (ReadBitmapHeader(probe, header) == ImageStatus::Ok &&
      std::int64_t{header.width} * header.height > fuzz::kMaxFuzzPixels)
    return 0;

  NullBuffer discard;
  std::ostream r(&discard), g(&discard), b(&discard), out(&discard);
  std::istringstream bitmap(text);
  ChannelSize channelSize;
  BitmapToChannels(bitmap, {&r, &g, &b}, channelSize);
  std::istringstream cut(text);
  CutBitmap(cut, corners, out, channelSize);

  // The same bytes as one channel file (as Work1pBmpConv reads it).
  std::istringstream channelHeader(text);
  ChannelSize claimed;
  if (ReadChannelHeader(channelHeader, claimed) == ImageStatus::Ok &&
      std::int64_t{claimed.width} * claimed.height > fuzz::kMaxFuzzPixels)
    return 0;
  std::istringstream channel(text);
  std::istream* const channels[] = {&channel};
  ChannelsToBitmap(channels, false, out);
  return 0;
}
