#include "contours/contouring.h"

#include "contours/component_contours.h"
#include "contours/pcc_file.h"
#include "formats/files/replacing_file.h"
#include "formats/files/same_file.h"
#include "pca/memory_exit.h"
#include "pca/principal_axes.h"

namespace tellix {
namespace {

constexpr double kMinusFactor = -2;
constexpr double kPlusFactor = 2;

}  // namespace

void WriteContours(std::ostream& pcc, const PrincipalAxes& axes, int count) {
  WritePccHeader(pcc, count, axes.harmonics);
  ExitIfOutOfMemory(MemoryUse::Vector, [&] {
    std::vector<double> minus, plus;
    for (int c = 0; c < count; ++c) {
      ComponentContour(axes, c, kMinusFactor, minus);
      ComponentContour(axes, c, kPlusFactor, plus);
      WritePccComponent(pcc, c + 1, minus, axes.means, plus);
    }
  });
}

bool ReconstructContours(const std::filesystem::path& resultPath,
                         const std::filesystem::path& pccPath, int count) {
  PrincipalAxes axes;
  if (!ReadPrincipalAxes(resultPath, AxesEigenvalues::Read, axes) || count < 1 || count > axes.size)
    return false;
  if (SameFile(pccPath, resultPath)) return false;
  ReplacingFile pcc(pccPath);
  if (!pcc.opened().ok()) return false;
  WriteContours(pcc.stream(), axes, count);
  return pcc.Commit().ok();
}

}  // namespace tellix
