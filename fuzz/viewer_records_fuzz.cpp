// The viewers' record readers, as Stepplo and Orbisk step through a file:
// each record read and turned into the points of its outline.
#include <sstream>

#include "formats/nef_file.h"
#include "fuzz/fuzz_input.h"
#include "viewers/chain_viewer.h"
#include "viewers/nef_viewer.h"

namespace {

constexpr int kMaxRecords = 64;

void Step(tellix::ViewerProgram& program, const std::string& text) {
  std::istringstream stream(text);
  tellix::TextReader reader(stream);
  program.ReadHeader(reader);
  for (int i = 0; i < kMaxRecords; ++i)
    if (program.ReadRecord(reader).outcome == tellix::ViewerRecord::Outcome::NotRead) break;
}

// Orbisk reserves the coefficients its "#HARMO" header asks for and shows
// its memory message when that fails; the address sanitizer ends the process
// instead of failing the reservation, so the target leaves such files out.
constexpr int kMaxFuzzHarmonics = 1 << 20;

bool ReservesBeyondTheSanitizer(const std::string& text) {
  std::istringstream stream(text);
  tellix::TextReader reader(stream);
  const auto header = tellix::ReadNefHeaderByTokens(reader);
  return header.harmonics.value_or(0) > kMaxFuzzHarmonics;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = tellix::fuzz::Text(data, size);
  tellix::ChainViewer stepplo;
  Step(stepplo, text);
  if (ReservesBeyondTheSanitizer(text)) return 0;
  tellix::NefViewer orbisk;
  Step(orbisk, text);
  return 0;
}
