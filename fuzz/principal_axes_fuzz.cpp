// The PCA result file as the score and contour libraries read it (with and
// without the eigenvalues), and its information lines as the commands read
// them.
#include <sstream>

#include "fuzz/fuzz_input.h"
#include "pca/principal_axes.h"
#include "pca/result_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  const std::string text = fuzz::Text(data, size);
  for (const AxesEigenvalues eigenvalues : {AxesEigenvalues::Skip, AxesEigenvalues::Read}) {
    std::istringstream stream(text);
    TextReader reader(stream);
    const auto axes = ReadPrincipalAxes(reader, eigenvalues);
    if (axes)
      fuzz::Check(axes->size >= 1 && axes->flags.size() == 4u * axes->harmonics &&
                      axes->means.size() == axes->flags.size() &&
                      axes->eigenvectors.size() == std::size_t(axes->size) * axes->size,
                  "the axes read have the sizes they claim");
  }
  std::istringstream stream(text);
  TextReader reader(stream);
  ReadInformationValue(reader, kObjectCountKey);
  return 0;
}
