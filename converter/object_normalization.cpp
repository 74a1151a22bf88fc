#include "converter/object_normalization.h"

namespace tellix {
namespace {

// Normalises the raw coefficients of the chain `codes` of length
// `perimeter` in place: by the first harmonic, or by the longest radius
// from the raw centre A0, C0.
NormalizeStatus NormalizeObject(std::span<const std::int16_t> codes, double perimeter,
                                NormMethod method, HarmonicTable& table) {
  if (method == NormMethod::FirstHarmonic) {
    if (FirstHarmonicIsNegligible(table[1], perimeter)) return NormalizeStatus::ZeroSize;
    return NormalizeByFirstHarmonic(table);
  }
  return NormalizeByLongestRadius(table, FindLongestRadius(codes, table.A0(), table.C0()));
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
  const NormalizeStatus status = NormalizeObject(codes, perimeter, method, table);
  if (status == NormalizeStatus::Done && halfTurn) TurnHalfRound(table);
  return status;
}

std::string NormalizeFailureText(NormalizeStatus status, NormMethod method,
                                 const std::string& name) {
  if (status == NormalizeStatus::OutOfMemory) return kInsufficientMemoryText;
  const char* what = method == NormMethod::FirstHarmonic ? "its first harmonic is zero"
                                                         : "its longest radius is zero";
  return "Cannot normalize " + name + ": " + what + "!";
}

}  // namespace tellix
