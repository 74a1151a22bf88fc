// The PCA library on a large sample: 100,000 objects of 20 harmonics, a1,
// b1 and c1 constant (P = 77). The NEF file is written once by the suite's
// NEF writer; each iteration is one call of the export, as the program
// makes it. Peak memory: run under /usr/bin/time -v with a filter per size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "formats/nef_file.h"
#include "pca/pca_request.h"
#include "formats/files/private_folder.h"
#include "pca/tavoro.h"

namespace tellix {
namespace {

constexpr int kHarmonics = 20;

// A request for a NEF file of `objects` random outlines, made on first use.
class Sample {
 public:
  explicit Sample(int objects) : folder_("tellix_bench_") {
    const auto nef = folder_.path() / "sample.nef";
    std::ofstream out(nef, std::ios::binary);
    WriteNefHeader(out, true, kHarmonics);
    std::mt19937_64 random(objects);
    std::normal_distribution<double> normal;
    HarmonicTable table(kHarmonics);
    for (int o = 0; o < objects; ++o) {
      table[1] = {1, 0, 0, 0.5 + 0.05 * normal(random)};
      for (int n = 2; n <= kHarmonics; ++n) {
        const double scale = 0.2 / n;
        table[n] = {scale * normal(random), scale * normal(random), scale * normal(random),
                    scale * normal(random)};
      }
      WriteNefRecord(out, "obj_" + std::to_string(o + 1), table);
    }
    request_ = (folder_.path() / "~sample.tmp").string();
    std::ofstream requestFile(request_, std::ios::binary);
    WritePcaRequest(
        requestFile,
        {nef.string(), (folder_.path() / "sample.pcr").string(), 2, kHarmonics, kHarmonics, false,
         RequestedFlags({true, true, true, false}, {true, true, true, true}, kHarmonics,
                        kHarmonics)});
  }
  const char* request() const { return request_.c_str(); }

 private:
  PrivateFolder folder_;
  std::string request_;
};

void BM_Tavoro(benchmark::State& state) {
  const Sample sample(static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (Tavoro(sample.request()) != 0) state.SkipWithError("Tavoro failed");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Tavoro)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tellix
