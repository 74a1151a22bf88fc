#include "converter/object_normalization.h"

namespace tellix {

NormalizeStatus NormalizeObject(std::span<const std::int16_t> codes, NormMethod method,
                                HarmonicTable& table) {
  if (method == NormMethod::FirstHarmonic) return NormalizeByFirstHarmonic(table);
  return NormalizeByLongestRadius(table, FindLongestRadius(codes, table.A0(), table.C0()));
}

std::string NormalizeFailureText(NormalizeStatus status, NormMethod method,
                                 const std::string& name) {
  if (status == NormalizeStatus::OutOfMemory) return kInsufficientMemoryText;
  const char* what = method == NormMethod::FirstHarmonic ? "its first harmonic is zero"
                                                         : "its longest radius is zero";
  return "Cannot normalize " + name + ": " + what + "!";
}

}  // namespace tellix
