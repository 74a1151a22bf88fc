// Rimtrace's reading of the tracer's "~temp.chc": the first byte gives the
// number of objects the labeling found, the rest is the file.
#include <fstream>

#include "formats/files/private_folder.h"
#include "fuzz/fuzz_input.h"
#include "tracing/temp_chains.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  if (size < 1) return 0;
  static PrivateFolder folder("tellix_fuzz_");
  const auto path = folder.path() / "~temp.chc";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << fuzz::Text(data + 1, size - 1);
  const Result<TempChains> chains = ReadTempChains(path.string(), data[0]);
  if (chains.ok())
    fuzz::Check(chains->size() == data[0], "every object the labeling found has its chain");
  else
    fuzz::Check(!chains.status().message().empty(), "a refused chain file says why");
  return 0;
}
