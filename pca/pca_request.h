// The request file that hands one analysis to the PCA library: the NEF and
// result paths, the NEF file's header line count, N, the analysed harmonic
// count H, the method ("0" covariance, "1" correlation), and one line of four
// coefficient flags per harmonic. One item per line, lines ending in CR LF.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tellix {

struct PcaRequest {
  std::string nefPath;
  std::string resultPath;
  int headerLines = 0;
  int harmonics = 0;          // N
  int analysedHarmonics = 0;  // H
  bool correlation = false;
  std::vector<int> flags;  // 4N coefficient flags
};

// The flags the analysis program asks for: in harmonic 1 a constant
// coefficient is -1, else a ticked letter 1 and an unticked one 0; harmonics
// above H are not analysed. Letters are a, b, c, d.
std::vector<int> RequestedFlags(const std::array<bool, 4>& constant,
                                const std::array<bool, 4>& letters, int harmonics,
                                int analysedHarmonics);

// The paths go on lines of their own, so they must hold no CR or LF.
bool WritablePath(const std::string& path);

void WritePcaRequest(std::ostream& stream, const PcaRequest& request);

// Empty when a line is missing or not in its form: a header count of 0 or
// more, N within the converter's harmonic limits, H in 1 ... N, method 0 or
// 1, and N lines of four flags each -1, 0 or 1, with -1 in harmonic 1 only.
std::optional<PcaRequest> ReadPcaRequest(std::istream& stream);

}  // namespace tellix
