// tellix measures IN.chc -o OUT.csv [--table T.csv [--factor F] | --groups PATTERN]
//
// The size and simple shape of every traced object, one row each: its
// name, its group when groups are given, area, perimeter, centroid size,
// circularity, elongation and bounding box, in pixels and, for an image
// with a scale, in millimetres (analysis/outline_measures.h says how each
// is measured).
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Returns the exit status: 0 done, 1 a file or record failed, 2 a usage error.
int RunMeasures(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// What a measuring did, for the summary of tellix run.
struct MeasureCounts {
  long long measured = 0, skipped = 0;
  bool complete = false;  // the table is in place
};

// The same, telling what it did in `counts`.
int RunMeasures(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                MeasureCounts& counts);

}  // namespace tellix
