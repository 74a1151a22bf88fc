// tellix harmonics IN.chc [--power P] [--max N] [--csv OUT.csv] [--max-codes K]
//
// How many harmonics a sample needs: for every outline the cumulative
// Fourier power and the reconstruction error by harmonic count, printed as
// the median over the sample with the worst error, and the smallest count
// that reaches the power target without the first harmonic.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Returns the exit status: 0 done, 1 a file or record failed, 2 a usage error.
int RunHarmonics(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
