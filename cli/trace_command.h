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

// What a trace did, for its summary line and for the summary of tellix run.
struct TraceCounts {
  long long images = 0, objects = 0, scales = 0, failed = 0, empty = 0, partly = 0;
  long long sheetsFailed = 0;
  bool complete = false;  // the chain code file is written whole
};

// "N images, M objects written, S scale objects found, F failed", then the
// images without objects and the outlines traced round part of their object
// when there are any.
std::string TraceCountsText(const TraceCounts& counts);

// Runs the command on its arguments (without "trace"): the summary goes to
// `out`, messages to `err`. Returns the exit status: 0 done, 1 an image or
// the output failed, 2 a usage error.
int RunTrace(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The same, telling what it did in `counts`.
int RunTrace(std::span<const std::string> args, std::ostream& out, std::ostream& err,
             TraceCounts& counts);

// The same with the main window's steps on work files in place of the steps
// in memory, for the tests that hold the two to the same output.
int RunTraceThroughFiles(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
