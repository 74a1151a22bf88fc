// The sample generator's random numbers: a 64-bit linear congruential
// generator with its own conversions, so that every machine and every
// standard library draws the same samples from the same seed.
#pragma once

#include <cstdint>

namespace tellix::samples {

class SampleRandom {
 public:
  explicit SampleRandom(std::uint64_t seed) : state_(seed) { Next(); }

  // Uniform in [0, 1).
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  // Uniform in [low, high).
  double Uniform(double low, double high) { return low + (high - low) * Next(); }
  // Uniform among low ... high.
  int Between(int low, int high) { return low + static_cast<int>(Next() * (high - low + 1)); }
  // Roughly normal with mean 0 and standard deviation 1: the centred sum of
  // four uniforms, cheap enough for a noise value per pixel.
  double Noise() { return (Next() + Next() + Next() + Next() - 2.0) * 1.7320508075688772; }

 private:
  std::uint64_t state_;
};

}  // namespace tellix::samples
