// What the score and contour libraries take from a PCA result file, read the
// way both define it: lines are searched forward, each compared whole with
// its header or key, and the numbers after it are read as a stream of
// blank-separated tokens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/status.h"
#include "formats/textio/text_reader.h"

namespace tellix {

struct PrincipalAxes {
  int harmonics = 0;                 // N
  int size = 0;                      // P, the number of analysed coefficients
  std::vector<int> flags;            // 4N coefficient flags
  std::vector<double> means;         // 4N coefficient means
  std::vector<double> eigenvalues;   // P, when asked for
  std::vector<double> eigenvectors;  // P x P; row j belongs to component j + 1

  // Element k (analysed order) of the eigenvector of component j + 1.
  double Eigenvector(int j, int k) const {
    return eigenvectors[static_cast<std::size_t>(j) * size + k];
  }
};

// Whether the eigenvalues are read too (the scores do without them).
enum class AxesEigenvalues { Skip, Read };

// Reads N, P, the flags, the means, the eigenvalues when asked for, and the
// eigenvectors. Fails (Damaged) when a searched line or a number is missing,
// when N < 1, when P is not in 1 ... 4N or is not the number of flags equal
// to 1, when the eigenvector block is not P x P, or when a number is not
// finite, the message naming the line and what was expected there ("line 33:
// expected number 3 of 8 under [COEFFICIENTS MEAN]"); CannotRead when the
// file cannot be read. Nothing is allocated beyond what the file really
// holds. Ends the process with the memory message when memory runs out
// (ExitOutOfMemory).
Result<PrincipalAxes> ReadPrincipalAxes(TextReader& reader, AxesEigenvalues eigenvalues);

// The same from the result file at `path`, its failures placed in the file
// ("PATH: line 33: ..."); CannotOpen when it cannot be opened.
Result<PrincipalAxes> ReadPrincipalAxes(const std::filesystem::path& path,
                                        AxesEigenvalues eigenvalues);

}  // namespace tellix
