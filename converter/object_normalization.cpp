#include "converter/object_normalization.h"

namespace tellix {
namespace {

// Normalises the raw coefficients of the outline `points` (a chain's codes
// or a polygon's corners) of length `perimeter` in place: by the first
// harmonic, or by the longest radius from the raw centre A0, C0; then the
// half turn when asked.
template <typename Points>
NormalizeStatus NormalizeObject(const Points& points, double perimeter, NormMethod method,
                                bool halfTurn, HarmonicTable& table) {
  NormalizeStatus status;
  if (method == NormMethod::FirstHarmonic)
    status = FirstHarmonicIsNegligible(table[1], perimeter) ? NormalizeStatus::ZeroSize
                                                            : NormalizeByFirstHarmonic(table);
  else
    status = NormalizeByLongestRadius(table, FindLongestRadius(points, table.A0(), table.C0()));
  if (status == NormalizeStatus::Done && halfTurn) TurnHalfRound(table);
  return status;
}

}  // namespace

NormalizeStatus ConvertObject(std::span<const std::int16_t> codes, NormMethod method, bool halfTurn,
                              HarmonicTable& table, const RawCoefficientsView& showRaw) {
  double perimeter;
  if (showRaw) {
    ChainGeometry geometry;
    if (!ComputeEllipticFourier(codes, table, geometry)) return NormalizeStatus::OutOfMemory;
    showRaw(geometry, table);
    perimeter = geometry.perimeter;
  } else if (!ComputeEllipticFourier(codes, table, perimeter)) {
    return NormalizeStatus::OutOfMemory;
  }
  return NormalizeObject(codes, perimeter, method, halfTurn, table);
}

NormalizeStatus ConvertOutline(const std::vector<PolygonPoint>& points, NormMethod method,
                               bool halfTurn, HarmonicTable& table) {
  double perimeter;
  if (!ComputePolygonFourier(points, table, perimeter)) return NormalizeStatus::OutOfMemory;
  return NormalizeObject(points, perimeter, method, halfTurn, table);
}

std::string NormalizeFailureText(NormalizeStatus status, NormMethod method,
                                 const std::string& name) {
  if (status == NormalizeStatus::OutOfMemory) return kInsufficientMemoryText;
  const char* what = method == NormMethod::FirstHarmonic ? "its first harmonic is zero"
                                                         : "its longest radius is zero";
  return "Cannot normalize " + name + ": " + what + "!";
}

}  // namespace tellix
