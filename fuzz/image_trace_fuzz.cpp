// An image as `tellix trace` decodes and traces it in memory: the size
// check against --max-pixels, the decoding of every format through Qt's
// readers (or a 24-bit bitmap taken as it is), then the memory route's
// steps. The first byte picks the file's extension and the settings; the
// rest is the file. Every record traced is a closed walk of direction codes.
#include <fstream>

#include <QCoreApplication>

#include "formats/chain_step.h"
#include "formats/files/private_folder.h"
#include "fuzz/fuzz_input.h"
#include "tracing/image_extensions.h"
#include "tracing/image_trace.h"
#include "tracing/memory_route.h"

namespace {

using namespace tellix;

// Small enough that the steps on an image of the most pixels let in stay
// fast; the objects of a small image are small too.
constexpr std::int64_t kMaxTracedPixels = std::int64_t{1} << 16;
constexpr int kMinObjectSize = 2;

bool ClosedWalk(const std::vector<std::int16_t>& codes) {
  long long x = 0, y = 0;
  for (const std::int16_t code : codes) {
    if (code < 0 || code > 7) return false;
    const ChainStepVector step = ChainStep(code);
    x += step.dx;
    y += step.dy;
  }
  return !codes.empty() && x == 0 && y == 0;
}

}  // namespace

// Once, after a run of 150 s had ended clean, LeakSanitizer's check at exit
// crashed in its own tracer (signal 11) with Qt's image plugins loaded. The
// leaks of each input are checked by libFuzzer while it runs; the check at
// exit, which would find only what Qt keeps for the process, is left out.
extern "C" const char* __asan_default_options() {
  return "leak_check_at_exit=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The command's application: Qt's image plugins and events.
  static int argc = 1;
  static char program[] = "image_trace";
  static char* argv[] = {program, nullptr};
  static QCoreApplication application(argc, argv);
  static PrivateFolder folder("tellix_fuzz_");

  const int choice = data[0];
  const auto path =
      folder.path() / ("image" + std::string(kImageExtensions[choice % kImageExtensions.size()]));
  std::ofstream(path, std::ios::binary | std::ios::trunc) << fuzz::Text(data + 1, size - 1);
  TraceSettings settings;
  settings.channel = choice / 6 % 3;
  settings.brightObjects = choice / 18 % 2;
  settings.separate = choice / 36 % 2;
  settings.closings = choice / 72 % 2;
  settings.scale = choice / 144 % 2 ? ScalePlace::Resolution : ScalePlace::Auto;
  settings.minSize = kMinObjectSize;
  settings.maxPixels = kMaxTracedPixels;
  MemoryRoute route;
  const ImageTrace trace = TraceImage(route, path, settings);
  if (!trace.failure.empty()) return 0;
  for (const ChainRecord& record : trace.records)
    fuzz::Check(ClosedWalk(record.codes), "a traced outline is a closed walk");
  return 0;
}
