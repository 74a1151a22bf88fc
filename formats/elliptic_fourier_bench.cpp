// The analysis of one large outline: K steps times N harmonics of cosine and
// sine pairs dominate a conversion job.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "formats/elliptic_fourier.h"

namespace tellix {
namespace {

std::vector<std::int16_t> Square(int side) {
  std::vector<std::int16_t> codes;
  for (std::int16_t code : {0, 2, 4, 6})
    for (int i = 0; i < side; ++i) codes.push_back(code);
  return codes;
}

void BM_ComputeEllipticFourier(benchmark::State& state) {
  const auto codes = Square(static_cast<int>(state.range(0)) / 4);
  HarmonicTable table(static_cast<int>(state.range(1)));
  ChainGeometry geometry;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeEllipticFourier(codes, table, geometry));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_ComputeEllipticFourier)->Args({1000, 20})->Args({9996, 20})->Args({9996, 99});

}  // namespace
}  // namespace tellix
