// What the PCA library's export returns: 0 when the analysis is done and the
// result file written, one of the other values when it failed, in which
// case no result file was written.
#pragma once

namespace tellix {

enum class PcaStatus {
  Done = 0,
  BadRequest = 1,           // the request file is missing or not in its layout
  NefUnreadable = 2,        // the NEF file cannot be opened
  TooFewObjects = 3,        // fewer than two objects after the header lines
  RecordCutShort = 4,       // the NEF file ends, or a number fails, inside a record
  NotFinite = 5,            // a coefficient, a sum or a product is not a finite number
  ConstantCoefficient = 6,  // a correlation analysis of a coefficient without variance
  ResultIsNef = 7,          // the result path names the NEF file itself
  ResultUnwritable = 8,     // the result file cannot be written
  OutOfMemory = 9,
  NoEigenvalues = 10,  // the eigen solver does not converge
  Failed = 11,         // anything else
};

// A short explanation for a failure, for a message after the program's own.
const char* PcaStatusText(PcaStatus status);

}  // namespace tellix
