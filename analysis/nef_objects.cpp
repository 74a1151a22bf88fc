#include "analysis/nef_objects.h"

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
    const Result<NefRead> read = ReadNefRecord(reader, harmonics, NefNumberRule::ScanLf, record);
    Status problem = read.ok() ? CheckNefRecordFinite(record) : read.status();
    if (read.ok() && *read == NefRead::EndOfData) break;
    if (!problem.ok()) {
      error = problem.message();
      return std::nullopt;
    }
    each(record);
  }
  if (count == 0) {
    error = "the NEF file holds no object";
    return std::nullopt;
  }
  return harmonics;
}

}  // namespace tellix
