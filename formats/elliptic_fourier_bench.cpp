// The analysis of one large outline: K steps times N harmonics of cosine and
// sine pairs dominate a conversion job.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "formats/elliptic_fourier.h"
#include "formats/test_chains.h"

namespace tellix {
namespace {

// A circle traced from grid point to grid point, of about `length` codes.
std::vector<std::int16_t> Circle(int length) {
  const double radius = length / 7.3;  // a traced circle has about 7.3 r steps
  std::vector<std::pair<int, int>> points;
  for (int k = 0; k < 4 * length; ++k) {
    const double angle = 2 * M_PI * k / (4 * length);
    points.emplace_back(static_cast<int>(std::lround(radius * std::cos(angle))),
                        static_cast<int>(std::lround(radius * std::sin(angle))));
  }
  return test_chains::ChainThrough(points);
}

void BM_ComputeEllipticFourier(benchmark::State& state) {
  const auto codes = Circle(static_cast<int>(state.range(0)));
  HarmonicTable table(static_cast<int>(state.range(1)));
  ChainGeometry geometry;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeEllipticFourier(codes, table, geometry));
  }
  state.counters["codes"] = static_cast<double>(codes.size());
  state.SetItemsProcessed(state.iterations() * codes.size() * state.range(1));
}
BENCHMARK(BM_ComputeEllipticFourier)->Args({1000, 20})->Args({10000, 20})->Args({10000, 99});

}  // namespace
}  // namespace tellix
