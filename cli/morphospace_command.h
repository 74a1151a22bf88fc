// tellix morphospace RESULT.pcr SCORES.pcs -o OUT.(pdf|svg|png) [--pcs I,J]
//                    [--groups PATTERN] [--regions hull|ellipse|none]
//
// Scatters the objects of a score file on two components of the result
// they were scored on, with the outlines the components describe drawn at
// a grid of points behind them, and each group in its own colour.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "morphospace"). Returns the
// exit status: 0 done, 1 the plot failed, 2 a usage error.
int RunMorphospace(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
