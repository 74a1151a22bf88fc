/*
 * Reads a NEF file again from the start, one record at a time, and returns the first failure with
 * the file's name attached; reaching the end of the data is success.
 */
#include "cli/nef_problem.h"

#include <fstream>

#include "formats/nef_record.h"

namespace tellix {

Status NefRecordsProblem(const std::filesystem::path& nefPath) {
  std::ifstream nef(nefPath, std::ios::binary);
  TextReader reader(nef, TextReader::StreamUse::Exclusive);
  const Result<NefHeader> header = ReadNefHeader(reader);
  if (!header) return header.status().InFile(nefPath);
  // A header that gives no harmonic count falls back to the default.
  const int harmonics = header->harmonics.value_or(kDefaultNefHarmonics);
  NefRecord record;
  for (;;) {
    const Result<NefRead> read = ReadNefRecord(reader, harmonics, NefNumberRule::ScanLf, record);
    if (!read.ok()) return read.status().InFile(nefPath);
    if (*read == NefRead::EndOfData) return Status();
    if (Status finite = CheckNefRecordFinite(record); !finite.ok()) return finite.InFile(nefPath);
  }
}

}  // namespace tellix
