/*
 * Takes a .nef record apart token by token: a name, then 4N numbers, each converted by the
 * caller's number rule. A failure inside a record is returned with its line and coefficient, while
 * a value that is not finite is only noted, for CheckNefRecordFinite to refuse. Callers keep one
 * NefRecord across calls, since its number counts up.
 */
#include "formats/nef_record.h"

#include <cmath>

#include "formats/textio/number_parse.h"
#include "formats/textio/read_failure.h"

namespace tellix {
namespace {

// Under Strtod the result is empty only when no token could be read; under ScanLf a word has that
// effect too.
std::optional<double> ReadValue(TextReader& reader, NefNumberRule rule) {
  if (rule == NefNumberRule::ScanLf) return reader.ScanDouble();
  std::string token;
  if (!reader.ReadToken(token)) return std::nullopt;
  return ParseStrtod(token);
}

}  // namespace

std::string NefRecordPlace(const NefRecord& record) {
  return "record " + std::to_string(record.number) + " (" + record.name + ")";
}

Result<NefRead> ReadNefRecord(TextReader& reader, int harmonics, NefNumberRule rule,
                              NefRecord& record) {
  record.values.clear();
  record.nonFiniteLine = 0;
  if (!reader.ReadToken(record.name)) {
    if (reader.failed()) return Status(StatusCode::CannotRead, kUnreadableFileText);
    return NefRead::EndOfData;
  }
  // Counted as soon as the name is read, so that an error further on names this record.
  ++record.number;
  // The product is formed in long long, as 4 * harmonics could overflow an int.
  for (long long i = 0; i < 4LL * harmonics; ++i) {
    const auto value = ReadValue(reader, rule);
    if (!value) {
      if (reader.failed()) return Status(StatusCode::CannotRead, kUnreadableFileText);
      const bool atEnd = reader.Peek() == std::char_traits<char>::eof();
      return Status::Expected(
          reader.Line(), "a number for " + CoefficientName(static_cast<int>(i)) + " of " +
                             NefRecordPlace(record) + (atEnd ? ", not the end of the file" : ""));
    }
    if (!std::isfinite(*value) && record.nonFiniteLine == 0) {
      record.nonFiniteLine = reader.Line();
      record.nonFiniteIndex = static_cast<int>(i);
    }
    record.values.push_back(*value);
  }
  return NefRead::Record;
}

Status CheckNefRecordFinite(const NefRecord& record) {
  if (record.nonFiniteLine == 0) return Status();
  return Status::Expected(record.nonFiniteLine, "a finite number for " +
                                                    CoefficientName(record.nonFiniteIndex) +
                                                    " of " + NefRecordPlace(record));
}

}  // namespace tellix
