/*
 * Streams a NEF file's records to a callback, checking each before it is handed on. An error ends
 * the pass, but the callback has by then seen the earlier records, so a caller must drop what it
 * gathered when the result is empty.
 */
#include "analysis/nef_objects.h"
#include "formats/textio/read_failure.h"

#include <cmath>
#include <fstream>

namespace tellix {

std::optional<int> ForEachNefObject(const std::filesystem::path& path,
                                    const std::function<void(const NefRecord&)>& each,
                                    std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the NEF file";
    return std::nullopt;
  }
  TextReader reader(in);
  const int harmonics = ReadNefHeader(reader).harmonics.value_or(kDefaultNefHarmonics);
  if (harmonics < 1) {
    error = "the NEF file's #HARMO line gives no harmonic";
    return std::nullopt;
  }
  NefRecord record;
  long long count = 0;
  for (;; ++count) {
    const NefReadResult read = ReadNefRecord(reader, harmonics, NefNumberRule::ScanLf, record);
    if (read == NefReadResult::EndOfData) break;
    if (read == NefReadResult::ReadError) {
      error = kUnreadableFileText;
      return std::nullopt;
    }
    if (read == NefReadResult::CutShort) {
      // `count` holds the records already passed on, so the failing one is count + 1.
      error = "record " + std::to_string(count + 1) + " (" + record.name + ") is cut short";
      return std::nullopt;
    }
    for (double value : record.values)
      if (!std::isfinite(value)) {
        error = "record " + std::to_string(count + 1) + " (" + record.name +
                ") holds a coefficient out of range";
        return std::nullopt;
      }
    // The same `record` is filled again in the next round, so a callback must copy what it wants
    // to keep.
    each(record);
  }
  if (count == 0) {
    error = "the NEF file holds no object";
    return std::nullopt;
  }
  return harmonics;
}

}  // namespace tellix
