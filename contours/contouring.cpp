/*
 * Reads the principal axes of a result file and writes, for each requested component, the outlines
 * at minus two deviations, the mean and plus two deviations. ReconstructContours makes its checks
 * before it opens the target, lets WriteContours fill the stream, and commits only after success.
 */
#include "contours/contouring.h"

#include <cmath>
#include <string>

#include "contours/component_contours.h"
#include "contours/pcc_file.h"
#include "formats/files/replacing_file.h"
#include "formats/files/same_file.h"
#include "formats/nef_file.h"
#include "pca/memory_exit.h"

namespace tellix {
namespace {

// The factors must agree with the set labels, which state the multiple, as in "-2StD".
constexpr double kMinusFactor = -2;
constexpr double kPlusFactor = 2;

// Success when every value of the set `label` of component `component`
// (from 1) is finite.
Status CheckFinite(const std::vector<double>& set, int component, std::string_view label) {
  for (std::size_t i = 0; i < set.size(); ++i)
    if (!std::isfinite(set[i]))
      return Status(StatusCode::Damaged, "component " + std::to_string(component) + ", " +
                                             std::string(label) + ": coefficient " +
                                             CoefficientName(static_cast<int>(i)) +
                                             kContourOverflowText);
  return Status();
}

}  // namespace

// The count is not checked here; ReconstructContours does that first.
Status WriteContours(std::ostream& pcc, const PrincipalAxes& axes, int count) {
  WritePccHeader(pcc, count, axes.harmonics);
  return ExitIfOutOfMemory(MemoryUse::Vector, [&] {
    // Declared inside the guarded call so that their allocations are covered, and outside the loop
    // so that they are reused.
    std::vector<double> minus, plus;
    for (int c = 0; c < count; ++c) {
      ComponentContour(axes, c, kMinusFactor, minus);
      ComponentContour(axes, c, kPlusFactor, plus);
      // All three sets are checked before the block is written. The header and earlier blocks are
      // already in the stream when a check fails.
      for (const Status& finite :
           {CheckFinite(minus, c + 1, kMinusLabel), CheckFinite(axes.means, c + 1, kMeanLabel),
            CheckFinite(plus, c + 1, kPlusLabel)})
        if (!finite.ok()) return finite;
      WritePccComponent(pcc, c + 1, minus, axes.means, plus);
    }
    return Status();
  });
}

Status ReconstructContours(const std::filesystem::path& resultPath,
                           const std::filesystem::path& pccPath, int count) {
  const auto axes = ReadPrincipalAxes(resultPath, AxesEigenvalues::Read);
  if (!axes) return axes.status();
  // P is known only once the axes are read.
  if (count < 1 || count > axes->size)
    return Status(StatusCode::Refused, "the count " + std::to_string(count) + " is not in 1 ... " +
                                           std::to_string(axes->size))
        .InFile(resultPath);
  // Without this refusal the commit would replace the input with its own contours.
  if (SameFile(pccPath, resultPath))
    return Status(StatusCode::Refused, "the input file of the call; it is left as it is")
        .InFile(pccPath);
  ReplacingFile pcc(pccPath);
  if (!pcc.opened().ok()) return pcc.opened().InFile(pccPath);
  // A contour that overflows comes from the values in the result file, so the failure names that
  // file.
  if (Status written = WriteContours(pcc.stream(), *axes, count); !written.ok())
    return written.InFile(resultPath);
  return pcc.Commit();
}

}  // namespace tellix
