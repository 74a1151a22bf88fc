// Labeling and tracing a 12-megapixel channel of about 2,000 objects, as
// the chain coder calls them: on channel files, file reading and writing
// included. LabelObjects and TraceOutline show the work without the files,
// the tracer on all 2,000 objects (a table holds only 256).
#include <benchmark/benchmark.h>

#include "imaging/chain_tracer.h"
#include "imaging/channel_file.h"
#include "imaging/labeling.h"
#include "imaging/pixolen.h"
#include "imaging/testing/photo_images.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

constexpr int kMinSize = 100;

// Argument 0 labels the blob image, 1 the noise image. The channel is written afresh with the
// clock stopped, so every pass starts from the same unlabeled pixels.
void BM_Labeling(benchmark::State& state) {
  TempFolder folder;
  const std::string base = folder.Path("~work1");
  const GrayImage source = state.range(0) ? NoiseImage() : BlobImage();
  ObjectRecord table[PIXOLEN_OBJECT_TABLE_SIZE];
  for (auto _ : state) {
    state.PauseTiming();
    WriteChannelFile(base + ".r", source);
    state.ResumeTiming();
    // SkipWithError marks the run as failed, so the time of a call that gave up early is not taken
    // for a result.
    if (Labeling(base.c_str(), 0, table, kMinSize, 0) != 0) state.SkipWithError("Labeling");
  }
}
BENCHMARK(BM_Labeling)->ArgName("noise")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LabelObjects(benchmark::State& state) {
  const GrayImage source = state.range(0) ? NoiseImage() : BlobImage();
  std::size_t objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // LabelObjects clears pixels in the image it is given, so each pass needs a new copy, made
    // outside the measured time.
    GrayImage image = source;
    state.ResumeTiming();
    objects = LabelObjects(image, kMinSize, ScanRule::TopRow).size();
  }
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LabelObjects)->ArgName("noise")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GetChainCode(benchmark::State& state) {
  TempFolder folder;
  const std::string base = folder.Path("~work1");
  const std::string chains = folder.Path("~temp.chc");
  WriteChannelFile(base + ".r", BlobImage());
  ObjectRecord table[PIXOLEN_OBJECT_TABLE_SIZE];
  // Done once, before the timed loop: the tracer needs the table's start pixels and the count of
  // its entries, which end at the first Area of 0.
  Labeling(base.c_str(), 0, table, kMinSize, 0);
  int count = 0;
  while (table[count].Area != 0) ++count;
  for (auto _ : state) {
    if (GetChainCode(base.c_str(), 0, chains.c_str(), count, table, 0) != 0)
      state.SkipWithError("GetChainCode");
  }
  state.counters["outlines"] = count;
}
BENCHMARK(BM_GetChainCode)->Unit(benchmark::kMillisecond);

// The image must be the one LabelObjects has worked on, because the start pixels belong to it with
// its border and small objects cleared. Tracing only reads it, so no pass needs a copy.
void BM_TraceOutline(benchmark::State& state) {
  GrayImage image = BlobImage();
  const auto objects = LabelObjects(image, kMinSize, ScanRule::TopRow);
  // Shared by all traces: TraceOutline empties the vector but its capacity stays, so later
  // outlines seldom allocate.
  std::vector<std::int8_t> codes;
  std::size_t total = 0;
  for (auto _ : state) {
    // Reset in each pass, so the counter gives the codes of one pass whatever the number of
    // iterations.
    total = 0;
    for (const LabeledObject& o : objects) {
      TraceOutline(image, o.sx, o.sy, ScanRule::TopRow, codes);
      total += codes.size();
    }
  }
  state.counters["outlines"] = static_cast<double>(objects.size());
  state.counters["codes"] = static_cast<double>(total);
}
BENCHMARK(BM_TraceOutline)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tellix
