// Both NEF readers: the header by lines with the numbers as scanf "%lf"
// takes them (the PCA library, Scorvel), and the header by tokens with the
// numbers as strtod takes them (Orbisk).
#include <sstream>

#include "formats/nef_record.h"
#include "fuzz/fuzz_input.h"

namespace {

void ReadRecords(tellix::TextReader& reader, int harmonics, tellix::NefNumberRule rule) {
  tellix::NefRecord record;
  while (tellix::IsRecord(tellix::ReadNefRecord(reader, harmonics, rule, record)))
    (void)tellix::CheckNefRecordFinite(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  const std::string text = fuzz::Text(data, size);
  {
    std::istringstream stream(text);
    TextReader reader(stream);
    const Result<NefHeader> header = ReadNefHeader(reader);
    if (header)
      ReadRecords(reader, header->harmonics.value_or(kDefaultNefHarmonics), NefNumberRule::ScanLf);
  }
  {
    std::istringstream stream(text);
    TextReader reader(stream);
    const NefHeader header = ReadNefHeaderByTokens(reader);
    ReadRecords(reader, header.harmonics.value_or(kDefaultNefHarmonics), NefNumberRule::Strtod);
  }
  return 0;
}
