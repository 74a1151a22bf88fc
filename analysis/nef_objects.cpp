#include "analysis/nef_objects.h"

#include <cmath>
#include <fstream>
#include <string>

#include "formats/textio/read_failure.h"

namespace tellix {
namespace {

Status RecordFailure(long long number, const std::string& name, const std::string& what) {
  return Status(StatusCode::Damaged,
                "record " + std::to_string(number) + " (" + name + ") " + what);
}

}  // namespace

Result<int> ForEachNefObject(const std::filesystem::path& path,
                             const std::function<void(const NefRecord&)>& each) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status(StatusCode::CannotOpen, "cannot open the NEF file");
  TextReader reader(in);
  const int harmonics = ReadNefHeader(reader).harmonics.value_or(kDefaultNefHarmonics);
  if (harmonics < 1)
    return Status(StatusCode::Damaged, "the NEF file's #HARMO line gives no harmonic");
  NefRecord record;
  long long count = 0;
  for (;; ++count) {
    const NefReadResult read = ReadNefRecord(reader, harmonics, NefNumberRule::ScanLf, record);
    if (read == NefReadResult::EndOfData) break;
    if (read == NefReadResult::ReadError)
      return Status(StatusCode::CannotRead, kUnreadableFileText);
    if (read == NefReadResult::CutShort)
      return RecordFailure(count + 1, record.name, "is cut short");
    for (double value : record.values)
      if (!std::isfinite(value))
        return RecordFailure(count + 1, record.name, "holds a coefficient out of range");
    each(record);
  }
  if (count == 0) return Status(StatusCode::Damaged, "the NEF file holds no object");
  return harmonics;
}

}  // namespace tellix
