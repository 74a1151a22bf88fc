// The analysis of one large outline: K steps times N harmonics of cosine and
// sine pairs dominate a conversion job.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "formats/elliptic_fourier.h"

namespace tellix {
namespace {

// A circle traced from grid point to grid point, of about `length` codes.
std::vector<std::int16_t> Circle(int length) {
  static const std::int16_t kCodes[3][3] = {{5, 4, 3}, {6, -1, 2}, {7, 0, 1}};
  const double radius = length / 7.3;  // a traced circle has about 7.3 r steps
  std::vector<std::int16_t> codes;
  int x = static_cast<int>(radius), y = 0;
  for (int k = 1; k <= 4 * length; ++k) {
    const double angle = 2 * M_PI * k / (4 * length);
    const int tx = static_cast<int>(std::lround(radius * std::cos(angle)));
    const int ty = static_cast<int>(std::lround(radius * std::sin(angle)));
    while (x != tx || y != ty) {
      const int dx = (tx > x) - (tx < x), dy = (ty > y) - (ty < y);
      codes.push_back(kCodes[dx + 1][dy + 1]);
      x += dx;
      y += dy;
    }
  }
  return codes;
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
