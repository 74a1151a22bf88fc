// The rotation step every normalisation and turn ends in: the starting
// point moves forward by theta along the parameter, the outline turns by
// -psi and its size is divided by E.
#pragma once

#include "formats/harmonic_table.h"

namespace tellix {

// Writes rows 1 ... N of `result` from rows 1 ... N of `table` (both of the
// same N): the coefficient matrix of harmonic n is multiplied on the left by
// the rotation through -psi, on the right by the rotation through n theta,
// and divided by E. Row 0 of `result` is not touched.
void RotateHarmonics(const HarmonicTable& table, double theta, double psi, double E,
                     HarmonicTable& result);

}  // namespace tellix
