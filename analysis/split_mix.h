// SplitMix64, the seeded generator of the resampling tests: small, fast,
// and the same numbers on every platform and standard library, so a run
// repeats exactly for its seed.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tellix {

class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  // The generator of draw `index` of a run seeded `seed`: every draw has a
  // stream of its own, so draws can run on any number of threads.
  static SplitMix ForDraw(std::uint64_t seed, std::uint64_t index) {
    return SplitMix(seed * 0x100000001B3ULL + index);
  }

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in 0 ... bound - 1, by rejection so that no value is favoured.
  std::uint64_t Below(std::uint64_t bound) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value;
    do value = Next();
    while (value >= limit);
    return value % bound;
  }
  // Fisher-Yates.
  template <typename T>
  void Shuffle(std::vector<T>& values) {
    for (std::size_t i = values.size(); i > 1; --i) std::swap(values[i - 1], values[Below(i)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace tellix
