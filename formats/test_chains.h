// Closed chains that the outline tests share.
#pragma once

#include <cstdint>
#include <vector>

namespace tellix::test_chains {

// Three steps right, one up, three left, one down.
inline const std::vector<std::int16_t> kRectangle = {0, 0, 0, 2, 4, 4, 4, 6};

// An irregular, asymmetric outline of 84 steps, counter-clockwise.
inline const std::vector<std::int16_t> kBlob = {
    2, 2, 3, 2, 2, 4, 2, 4, 2, 4, 2, 4, 4, 3, 4, 4, 2, 4, 4, 4, 4, 4, 4, 4, 6, 4, 4, 4,
    6, 4, 6, 4, 6, 4, 6, 6, 6, 6, 4, 6, 6, 4, 6, 4, 6, 4, 6, 6, 6, 6, 0, 6, 7, 0, 7, 0,
    0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 1, 0, 2, 0, 1, 2, 0, 2, 2, 0};

// The same outline started `shift` steps later.
inline std::vector<std::int16_t> Shifted(std::vector<std::int16_t> codes, std::size_t shift) {
  std::vector<std::int16_t> out(codes.begin() + shift, codes.end());
  out.insert(out.end(), codes.begin(), codes.begin() + shift);
  return out;
}

// The same outline turned a quarter turn counter-clockwise.
inline std::vector<std::int16_t> QuarterTurned(std::vector<std::int16_t> codes) {
  for (auto& c : codes) c = static_cast<std::int16_t>((c + 2) % 8);
  return codes;
}

// The same outline traced the other way round (clockwise for a
// counter-clockwise one).
inline std::vector<std::int16_t> Reversed(const std::vector<std::int16_t>& codes) {
  std::vector<std::int16_t> out;
  for (auto c = codes.rbegin(); c != codes.rend(); ++c)
    out.push_back(static_cast<std::int16_t>((*c + 4) % 8));
  return out;
}

// The same outline `factor` times as large.
inline std::vector<std::int16_t> Scaled(const std::vector<std::int16_t>& codes, int factor) {
  std::vector<std::int16_t> out;
  for (auto c : codes)
    for (int i = 0; i < factor; ++i) out.push_back(c);
  return out;
}

}  // namespace tellix::test_chains
