/*
 * Applies the same turn and scale to every harmonic and a phase turn that grows with n.
 */
#include "formats/harmonic_rotation.h"

#include <cmath>

namespace tellix {

void RotateHarmonics(const HarmonicTable& table, double theta, double psi, double E,
                     HarmonicTable& result) {
  const double cosPsi = std::cos(psi), sinPsi = std::sin(psi);
  for (int n = 1; n <= table.harmonics(); ++n) {
    const auto& [a, b, c, d] = table[n];
    // These four are complete before row n is written, so `result` may be `table` itself. E must
    // not be 0.
    const double P = cosPsi * a + sinPsi * c;
    const double Q = cosPsi * b + sinPsi * d;
    const double R = -sinPsi * a + cosPsi * c;
    const double S = -sinPsi * b + cosPsi * d;
    const double cosN = std::cos(n * theta), sinN = std::sin(n * theta);
    result[n] = {(P * cosN + Q * sinN) / E, (-P * sinN + Q * cosN) / E, (R * cosN + S * sinN) / E,
                 (-R * sinN + S * cosN) / E};
  }
}

}  // namespace tellix
