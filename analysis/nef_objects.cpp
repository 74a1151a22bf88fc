/*
 * Streams a NEF file through a callback, one record at a time after the header; each record is
 * checked for finite numbers before it is handed on, so when a later one fails, the earlier ones
 * have already been delivered.
 */
#include "analysis/nef_objects.h"

#include <fstream>

namespace tellix {

Result<int> ForEachNefObject(const std::filesystem::path& path,
                             const std::function<void(const NefRecord&)>& each) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status(StatusCode::CannotOpen, "cannot open the NEF file");
  TextReader reader(in);
  const Result<NefHeader> header = ReadNefHeader(reader);
  if (!header) return header.status();
  const int harmonics = header->harmonics.value_or(kDefaultNefHarmonics);
  if (harmonics < 1)
    return Status(StatusCode::Damaged, "the NEF file's #HARMO line gives no harmonic");
  // The same record is refilled on every pass, so `each` must copy whatever it keeps beyond its
  // call.
  NefRecord record;
  long long count = 0;
  for (;; ++count) {
    const Result<NefRead> read = ReadNefRecord(reader, harmonics, NefNumberRule::ScanLf, record);
    if (!read) return read.status();
    if (*read == NefRead::EndOfData) break;
    if (Status finite = CheckNefRecordFinite(record); !finite.ok()) return finite;
    each(record);
  }
  if (count == 0) return Status(StatusCode::Damaged, "the NEF file holds no object");
  return harmonics;
}

}  // namespace tellix
