/*
 * Builds test files through the production writer, with coefficients computed from PC and kind, so
 * a test can call FirstHarmonic to get the values it should read back.
 */
#include "printing/testing/test_pcc.h"

#include <fstream>
#include <vector>

#include "contours/pcc_file.h"

namespace tellix::test_pcc {

HarmonicRow FirstHarmonic(int k, int j) {
  // PC 2, kind 1 gives 1.12. The sizes are distinct for up to ten PCs; PC 11 of kind 0 would equal
  // PC 1 of kind 1, both 1.11.
  return {1.0 + k / 100.0 + j / 10.0, 0, 0, 0.5};
}

void WritePcc(const std::filesystem::path& path, int pcCount, int harmoCount,
              const std::set<int>& missing) {
  std::ofstream out(path, std::ios::binary);
  WritePccHeader(out, pcCount, harmoCount);
  for (int k = 1; k <= pcCount; ++k) {
    // The header above has already counted this PC, so the file promises a block that it lacks.
    if (missing.count(k)) continue;
    std::vector<double> sets[3];
    for (int j = 0; j < 3; ++j) {
      // Four numbers per harmonic in the order a, b, c, d. harmoCount must be at least 1, as the
      // first four places are filled below.
      sets[j].assign(static_cast<std::size_t>(4 * harmoCount), 0.0);
      const HarmonicRow row = FirstHarmonic(k, j);
      sets[j][0] = row.a;
      sets[j][1] = row.b;
      sets[j][2] = row.c;
      sets[j][3] = row.d;
    }
    WritePccComponent(out, k, sets[0], sets[1], sets[2]);
  }
}

}  // namespace tellix::test_pcc
