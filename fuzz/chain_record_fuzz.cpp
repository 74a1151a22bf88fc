// The chain code reader, as Harmonex, Stepplo and `tellix efa` read: every
// record of the input, each one read converted as the converter converts
// it. A record read and written again reads back the same.
#include <algorithm>
#include <sstream>

#include "converter/object_normalization.h"
#include "formats/chain_problem.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr int kHarmonics = 8;
constexpr int kMaxCodes = 2000;  // a run stays fast; the reader's bound is its own

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  std::istringstream stream(fuzz::Text(data, size));
  TextReader reader(stream);
  ChainRecord record;
  HarmonicTable table(kHarmonics);
  for (;;) {
    const ChainReadResult result = ReadChainRecord(reader, record, kMaxCodes);
    if (result != ChainReadResult::RecordRead && result != ChainReadResult::TooLong &&
        result != ChainReadResult::EmptyChain)
      break;
    if (result != ChainReadResult::RecordRead) continue;
    const bool directions = std::all_of(record.codes.begin(), record.codes.end(),
                                        [](std::int16_t c) { return c >= 0 && c <= kLastDirection; });
    const bool named = !ChainRecordProblem(result, record, reader).ok();
    fuzz::Check(named == (record.strayCodeLine != 0) && (directions || named),
                "a code outside the directions is named, and only a token that is no direction");
    std::ostringstream written;
    AppendChainRecord(written, record);
    std::istringstream again(written.str());
    TextReader rereader(again);
    ChainRecord reread;
    fuzz::Check(ReadChainRecord(rereader, reread, kMaxCodes) == ChainReadResult::RecordRead &&
                    reread.codes == record.codes && reread.info == record.info,
                "a written record reads back the same");
    ConvertObject(record.codes, NormMethod::FirstHarmonic, true, table);
    ConvertObject(record.codes, NormMethod::LongestRadius, false, table);
  }
  return 0;
}
