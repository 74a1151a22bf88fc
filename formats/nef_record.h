// One record of a normalised elliptic Fourier (.nef) file as the readers
// take it apart: its name and 4N numbers as white-space separated tokens,
// with the place of a failure named by line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/nef_file.h"
#include "formats/status.h"
#include "formats/textio/text_reader.h"

namespace tellix {

struct NefRecord {
  std::string name;
  std::vector<double> values;  // 4N values: a1 b1 c1 d1 a2 ... d_N
  // Its place among the records read into this struct: 1 for the first.
  std::int64_t number = 0;
  // The line of its first value that is not a finite number, 0 when all are.
  std::int64_t nonFiniteLine = 0;
  int nonFiniteIndex = 0;  // that value's index in `values`
};

// What a read found: a record, or the end of the data (no name token left).
enum class NefRead { Record, EndOfData };

// Reads the next record as tokens; line ends carry no meaning. Fails with
// CannotRead when the file cannot be read (see TextReader::failed), and
// with Damaged when the data ends, or (as scanf "%lf") a number fails,
// inside the record: "line L: expected a number for c2 of record K (NAME)",
// with ", not the end of the file" at its end.
Result<NefRead> ReadNefRecord(TextReader& reader, int harmonics, NefNumberRule rule,
                              NefRecord& record);

// Whether `read` found a record (for callers that take anything else as the end).
inline bool IsRecord(const Result<NefRead>& read) {
  return read.ok() && *read == NefRead::Record;
}

// Success when every value of `record` is finite, else Damaged: "line L:
// expected a finite number for c2 of record K (NAME)", for the readers that
// refuse a value beyond the double range, an "inf" or a "nan".
Status CheckNefRecordFinite(const NefRecord& record);

// "record K (NAME)", as the messages about a whole record name it.
std::string NefRecordPlace(const NefRecord& record);

}  // namespace tellix
