// Pagette's PCC reader: the header, then each component's three blocks, as
// the page drawing reads them. The reader takes a path, so the input is
// written to a file in a private folder.
#include <fstream>

#include "formats/files/private_folder.h"
#include "fuzz/fuzz_input.h"
#include "printing/pcc_reader.h"

namespace {

constexpr int kMaxComponents = 8;
constexpr int kBlocks = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  static PrivateFolder folder("tellix_fuzz_");
  const auto path = folder.path() / "in.pcc";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << fuzz::Text(data, size);
  const PccOpenResult opened = ReadPccHeader(path);
  if (!opened.header) return 0;
  PccFile file(path, *opened.header);
  for (int k = 1; k <= std::min(file.pcCount(), kMaxComponents); ++k) {
    PccComponentReader reader(path, k);
    for (int block = 0; block < kBlocks; ++block)
      if (!reader.ReadBlock(file.coefficients(), file.harmoCount()).ok()) break;
  }
  return 0;
}
