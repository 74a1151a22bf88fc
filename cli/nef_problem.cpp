/*
 * Reads a NEF file again, record by record, and words the first one with an infinite or NaN value
 * as an error text.
 */
#include "cli/nef_problem.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "formats/nef_file.h"

namespace tellix {

std::string NonFiniteRecordText(const std::filesystem::path& nefPath) {
  std::ifstream nef(nefPath, std::ios::binary);
  TextReader reader(nef);
  const int harmonics = ReadNefHeader(reader).harmonics.value_or(kDefaultNefHarmonics);
  NefRecord record;
  // Stops at the first record that cannot be read, be it the end or damage, and then returns
  // empty.
  for (long long recordNo = 1;
       ReadNefRecord(reader, harmonics, NefNumberRule::ScanLf, record) == NefReadResult::RecordRead;
       ++recordNo)
    if (!std::all_of(record.values.begin(), record.values.end(),
                     [](double v) { return std::isfinite(v); }))
      return nefPath.string() + ": record " + std::to_string(recordNo) + " (" + record.name +
             ") holds a number that is not finite";
  return {};
}

}  // namespace tellix
