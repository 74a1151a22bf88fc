// tellix trace IMAGE|DIR... -o OUT.chc [--channel r|g|b] [--objects dark|bright]
//              [--threshold auto|T] [--open N] [--close N] [--min-size N]
//              [--scale none|first|last] [--scale-size XxY] [--scan y|x]
//              [--append] [--contact-sheet DIR] [--jobs N]
//
// Traces every image with one set of settings, as the chain coder's steps
// walked through for each would, and writes the records Save to File would
// write, image after image in the order given. With --contact-sheet, a PNG
// of each image with its outlines marked goes into DIR.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "trace"): the summary goes to
// `out`, messages to `err`. Returns the exit status: 0 done, 1 an image or
// the output failed, 2 a usage error.
int RunTrace(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The same with the main window's steps on work files in place of the steps
// in memory, for the tests that hold the two to the same output.
int RunTraceThroughFiles(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
