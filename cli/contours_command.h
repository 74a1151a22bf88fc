// tellix contours RESULT.pcr -o OUT.pcc [--components C] [--standardised]
//
// Writes the contours at minus two standard deviations, the mean and plus
// two standard deviations of the first components of a result file through
// the contour library, as the analysis program does.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "contours"). Returns the exit
// status: 0 done, 1 the contours failed, 2 a usage error.
int RunContours(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
