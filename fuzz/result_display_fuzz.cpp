// The analysis program's reader of a PCA result file for its result window.
#include <sstream>

#include "fuzz/fuzz_input.h"
#include "pca/result_display.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  std::istringstream stream(fuzz::Text(data, size));
  ResultDisplay display;
  if (const Status read = ReadResultDisplay(stream, "in.pcr", display); !read.ok())
    fuzz::Check(!read.message().empty(), "a refused result file says why");
  return 0;
}
