// tellix scores IN.nef RESULT.pcr -o OUT.pcs [--components C] [--standardised]
//
// Scores every object of a NEF file on the principal components of a
// result file through the score library, as the analysis program does.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "scores"). Returns the exit
// status: 0 done, 1 the scores failed, 2 a usage error.
int RunScores(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
