// tellix efa IN.chc -o OUT.nef [--harmonics N] [--method first|radius]
//            [--half-turn] [--max-codes K] [--keep-going] [--jobs N]
//
// Converts a whole chain code file as a converter job that saves every
// object would, and writes the same .nef file. The objects are converted on
// N threads (one per core unless told) and written in input order, so the
// file does not depend on N.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "efa"): the summary goes to
// `out`, messages to `err`. Returns the exit status: 0 done, 1 a record or
// file failed, 2 a usage error.
int RunEfa(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// What a conversion did, for its summary line and for the summary of
// tellix run.
struct ConversionCounts {
  long long records = 0;
  long long written = 0;
  long long skipped = 0;
  bool readFailed = false;  // the chain code file failed to read: nothing is replaced
  bool complete = false;    // the NEF file is in place
};

// The same, telling what it did in `counts`.
int RunEfa(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           ConversionCounts& counts);

}  // namespace tellix
