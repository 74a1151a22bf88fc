// tellix trace IMAGE|DIR... -o OUT.chc [--channel r|g|b] [--objects dark|bright]
//              [--threshold auto|T] [--open N] [--close N] [--min-size N]
//              [--scale auto|none|first|last] [--scale-size XxY] [--scale-default A]
//              [--scan y|x] [--append] [--contact-sheet DIR] [--jobs N] [--memory MB]
//
// Traces every image with one set of settings, as the chain coder's steps
// walked through for each would, and writes the records Save to File would
// write, image after image in the order given. With --contact-sheet, a PNG
// of each image with its outlines marked goes into DIR. The images traced at
// once fit the memory by the estimate of each (one larger than the whole
// budget is traced alone); the output does not depend on it.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/memory_admission.h"

namespace tellix {

// An image named in the summary, and what became of it.
struct ImageNote {
  std::string image;
  std::string note;
};

// What a trace did, for its summary and for the summary of tellix run.
struct TraceCounts {
  long long images = 0, objects = 0, scales = 0, failed = 0, empty = 0, partly = 0;
  long long sheetsFailed = 0;
  bool complete = false;  // the chain code file is written whole
  // The images that gave no record (failed or without objects), and those
  // that looked for a scale and found none, with the area per pixel they
  // were given; in input order.
  std::vector<ImageNote> skipped, unscaled;
  // When the run's scales disagree: the median and the images that stray.
  std::vector<ImageNote> scaleSpread;
};

// "N images, M objects written, S scale objects found, F failed", then the
// images without objects, the outlines traced round part of their object
// and the images without a scale object when there are any.
std::string TraceCountsText(const TraceCounts& counts);

// The lines after the summary line: each skipped image, each image without
// a scale object and the spread of the scales, every line led by `prefix`
// ("tellix trace: ").
void WriteImageNotes(const TraceCounts& counts, const std::string& prefix, std::ostream& out);

// Runs the command on its arguments (without "trace"): the summary goes to
// `out`, messages to `err`. Returns the exit status: 0 done, 1 an image or
// the output failed, 2 a usage error.
int RunTrace(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The same, telling what it did in `counts`.
int RunTrace(std::span<const std::string> args, std::ostream& out, std::ostream& err,
             TraceCounts& counts);

// The same, `watch` told of each image started and the images running
// beside it, for the tests of the memory budget.
int RunTrace(std::span<const std::string> args, std::ostream& out, std::ostream& err,
             TraceCounts& counts, const MemoryAdmission::Watch& watch);

// The same with the main window's steps on work files in place of the steps
// in memory, for the tests that hold the two to the same output.
int RunTraceThroughFiles(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
