// tellix shapes IN.nef -o OUT.(pdf|svg|png) [--groups PATTERN]
//
// Draws the mean outline of each group of a NEF file's objects, each
// reconstructed from the group's mean coefficients, overlaid and side by
// side, with the group sizes.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "shapes"). Returns the exit
// status: 0 done, 1 the plot failed, 2 a usage error.
int RunShapes(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
