/*
 * Computes a chain code's grid step from the signs of two products; code 3 gives (-1, 1).
 */
#include "formats/chain_step.h"

#include <cmath>

namespace tellix {
namespace {

int Sign(long long v) {
  return (v > 0) - (v < 0);
}

}  // namespace

ChainStepVector ChainStep(int code) {
  // Widened so that the products cannot overflow for a 32-bit code.
  const long long c = code;
  return {Sign((6 - c) * (2 - c)), Sign((4 - c) * c), (c % 2 != 0) ? std::sqrt(2.0) : 1.0};
}

}  // namespace tellix
