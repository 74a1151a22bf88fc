// Result files made by the suite's own writer, and their displays, for the
// tests of the result display, the report and the analysis program.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "pca/pca_request.h"
#include "pca/result_display.h"
#include "pca/result_file.h"

namespace tellix::test_displays {

// N harmonics with a1, b1, c1 constant (when `firstHarmonic`) and every
// other coefficient analysed; the matrix has the variances 1, 2, 3 ... on
// its diagonal and 0.5 elsewhere, the eigenvalues fall as 1 / i, and the
// eigenvectors are the unit vectors.
inline PcaResult SizedResult(int harmonics, bool covariance = true, bool firstHarmonic = true) {
  PcaResult r;
  r.nefPath = "/data/leaf shapes/ängste.nef";
  r.dateTime = "2026-12-20 10:00:00";
  r.covariance = covariance;
  r.objectCount = 24;
  r.harmonics = harmonics;
  r.analysedHarmonics = harmonics;
  r.flags = RequestedFlags({firstHarmonic, firstHarmonic, firstHarmonic, false},
                           {true, true, true, true}, harmonics, harmonics);
  for (int i = 0; i < 4 * harmonics; ++i) r.means.push_back(0.125 * (i + 1) - 1);
  int size = 0;
  for (int flag : r.flags) size += flag == 1;
  for (int i = 0; i < size; ++i) {
    r.eigenvalues.push_back(1.0 / (i + 1));
    for (int j = 0; j < size; ++j) {
      r.matrix.push_back(i == j ? i + 1.0 : 0.5);
      r.eigenvectors.push_back(i == j ? 1.0 : 0.0);
    }
  }
  return r;
}

inline std::string Written(const PcaResult& result) {
  std::ostringstream out;
  WritePcaResult(out, result);
  return out.str();
}

// The display of a whole, undamaged file.
inline ResultDisplay Displayed(const std::string& text,
                               const std::string& resultsFile = "/data/leaves.pcr") {
  std::istringstream in(text);
  ResultDisplay display;
  const Status read = ReadResultDisplay(in, resultsFile, display);
  EXPECT_TRUE(read.ok()) << read.message();
  return display;
}

}  // namespace tellix::test_displays
