// Writes the bundled sample chain code file: leaf-like outlines of three
// kinds, each drawn at its own size, turn and starting pixel, as a tracer
// would have left them. Deterministic: the same file on every run.
//
//   make_sample_chains OUT.chc
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "formats/chain_record.h"
#include "formats/test_chains.h"
#include "formats/textio/number_format.h"

namespace {

struct Shape {
  const char* kind;
  double elongation;  // x stretch of the outline
  double lobe2, lobe3, lobe5;
};

// A small linear congruential generator: the same numbers everywhere.
class Random {
 public:
  double Next() {  // in [0, 1)
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }

 private:
  std::uint64_t state_ = 20061225;
};

std::vector<std::int16_t> Outline(const Shape& shape, double size, double turn, double start,
                                  Random& random) {
  const double wobble = 0.04 * (random.Next() - 0.5);
  std::vector<std::pair<int, int>> points;
  const int samples = 2000;
  for (int k = 0; k < samples; ++k) {
    const double t = start + 2 * M_PI * k / samples;
    const double r = 1 + (shape.lobe2 + wobble) * std::cos(2 * t) + shape.lobe3 * std::cos(3 * t) +
                     shape.lobe5 * std::sin(5 * t);
    const double px = size * shape.elongation * r * std::cos(t), py = size * r * std::sin(t);
    points.emplace_back(static_cast<int>(std::lround(px * std::cos(turn) - py * std::sin(turn))),
                        static_cast<int>(std::lround(px * std::sin(turn) + py * std::cos(turn))));
  }
  return tellix::test_chains::ChainThrough(points);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sample_chains OUT.chc\n");
    return 2;
  }
  const Shape shapes[] = {
      {"ovate", 1.6, 0.10, 0.08, 0.00},
      {"lobed", 1.2, 0.05, 0.02, 0.12},
      {"lanceolate", 2.4, 0.18, 0.10, 0.02},
  };
  std::ofstream out(argv[1], std::ios::binary);
  Random random;
  const double pixelArea = 1.0 / 80;
  for (const Shape& shape : shapes) {
    for (int object = 1; object <= 8; ++object) {
      const double size = 40 + 30 * random.Next();
      const double turn = 2 * M_PI * random.Next(), start = 2 * M_PI * random.Next();
      tellix::ChainRecord record;
      record.name = std::string("sample_") + shape.kind + "_" + std::to_string(object);
      record.codes = Outline(shape, size, turn, start, random);
      const double area = M_PI * size * size * shape.elongation;
      record.info = {std::to_string(100 + object * 37), std::to_string(200 + object * 11),
                     tellix::FormatExponent(pixelArea, {0, 6, true, 2}),
                     std::to_string(static_cast<long>(area))};
      tellix::AppendChainRecord(out, record);
    }
  }
  return out.good() ? 0 : 1;
}
