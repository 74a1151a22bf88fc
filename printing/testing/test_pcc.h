// .pcc files for the page tests, written by the suite's own writer: each PC
// k holds three ellipses whose size tells the kind and the PC apart, so a
// test can tell which contour was drawn where.
#pragma once

#include <filesystem>
#include <set>

#include "formats/harmonic_table.h"

namespace tellix::test_pcc {

// The first harmonic of kind j (0 -2 SD, 1 mean, 2 +2 SD) of PC k: an
// ellipse with semi-axes (1 + k / 100 + j / 10) across and 0.5 up, and the
// other harmonics zero.
HarmonicRow FirstHarmonic(int k, int j);

// Writes a file of `pcCount` PCs with `harmoCount` harmonics, leaving out the
// blocks of the PCs in `missing`.
void WritePcc(const std::filesystem::path& path, int pcCount, int harmoCount,
              const std::set<int>& missing = {});

}  // namespace tellix::test_pcc
