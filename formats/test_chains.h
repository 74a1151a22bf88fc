// Closed chains that the outline tests, benchmarks and sample tools share.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tellix::test_chains {

// Three steps right, one up, three left, one down.
inline const std::vector<std::int16_t> kRectangle = {0, 0, 0, 2, 4, 4, 4, 6};

// An irregular, asymmetric outline of 84 steps, counter-clockwise.
inline const std::vector<std::int16_t> kBlob = {
    2, 2, 3, 2, 2, 4, 2, 4, 2, 4, 2, 4, 4, 3, 4, 4, 2, 4, 4, 4, 4, 4, 4, 4, 6, 4, 4, 4,
    6, 4, 6, 4, 6, 4, 6, 6, 6, 6, 4, 6, 6, 4, 6, 4, 6, 4, 6, 6, 6, 6, 0, 6, 7, 0, 7, 0,
    0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 1, 0, 2, 0, 1, 2, 0, 2, 2, 0};

// The closed chain through grid `points`, in order and back to the first:
// from each point to the next diagonally while both coordinates still
// differ, then straight on.
inline std::vector<std::int16_t> ChainThrough(const std::vector<std::pair<int, int>>& points) {
  static const std::int16_t kCodes[3][3] = {{5, 4, 3}, {6, -1, 2}, {7, 0, 1}};
  std::vector<std::int16_t> codes;
  auto [x, y] = points.front();
  for (std::size_t i = 1; i <= points.size(); ++i) {
    const auto [tx, ty] = points[i % points.size()];
    while (x != tx || y != ty) {
      const int dx = (tx > x) - (tx < x), dy = (ty > y) - (ty < y);
      codes.push_back(kCodes[dx + 1][dy + 1]);
      x += dx;
      y += dy;
    }
  }
  return codes;
}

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
