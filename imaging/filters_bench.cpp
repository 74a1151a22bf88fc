// The channel operations on a 12-megapixel grey or binary channel, as the
// chain coder calls them: on channel files, file reading and writing
// included.
#include <benchmark/benchmark.h>

#include "imaging/channel_file.h"
#include "imaging/pixolen.h"
#include "imaging/testing/photo_images.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

// A work folder holding a grey channel (".g") and a binary one (".r").
class PhotoChannels {
 public:
  PhotoChannels() {
    WriteChannelFile(base_ + ".g", GreyImage());
    WriteChannelFile(base_ + ".r", BlobImage());
  }
  const char* base() const { return base_.c_str(); }

 private:
  TempFolder folder_;
  std::string base_ = folder_.Path("~work1");
};

constexpr int kGrey = 1;
constexpr int kBinary = 0;

void BM_LookupFilter(benchmark::State& state) {
  PhotoChannels files;
  // The negative, so the channel stays the same after every two calls.
  for (auto _ : state) LookupFilter(files.base(), kGrey, 9, 0, 0);
}
BENCHMARK(BM_LookupFilter)->Unit(benchmark::kMillisecond);

void BM_FindThreshold(benchmark::State& state) {
  PhotoChannels files;
  double histogram[256];
  for (auto _ : state) benchmark::DoNotOptimize(FindThreshold(files.base(), kGrey, histogram));
}
BENCHMARK(BM_FindThreshold)->Unit(benchmark::kMillisecond);

void BM_LocalFilter(benchmark::State& state) {
  PhotoChannels files;
  const auto mode = static_cast<int32_t>(state.range(0));
  const auto size = static_cast<int32_t>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    WriteChannelFile(std::string(files.base()) + ".g", GreyImage());
    state.ResumeTiming();
    LocalFilter(files.base(), kGrey, mode, size);
  }
}
BENCHMARK(BM_LocalFilter)
    ->ArgNames({"mode", "size"})
    ->Args({1, 3})
    ->Args({1, 15})
    ->Args({3, 3})
    ->Args({3, 15})
    ->Args({4, 3})
    ->Args({4, 15})
    ->Args({5, 0})
    ->Args({6, 0})
    ->Args({7, 0})
    ->Args({8, 8})
    ->Unit(benchmark::kMillisecond);

void BM_EroDilFilter(benchmark::State& state) {
  PhotoChannels files;
  const auto times = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    WriteChannelFile(std::string(files.base()) + ".r", BlobImage());
    state.ResumeTiming();
    EroDilFilter(files.base(), kBinary, 1, times);
  }
}
BENCHMARK(BM_EroDilFilter)->ArgName("times")->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tellix
