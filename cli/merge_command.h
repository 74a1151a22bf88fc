// tellix merge IN... -o OUT
//
// Joins chain code (.chc) or descriptor (.nef) files into one, their records
// in the order the files are given, as if one run had written them all: the
// step that brings together the batches of a large collection traced and
// converted apart. NEF files must agree on their header lines, which the
// output takes over once.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "merge"). Returns the exit
// status: 0 done, 1 a file could not be read or written or the headers
// differ (no output is left then), 2 a usage error.
int RunMerge(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
