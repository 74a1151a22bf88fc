// The request file that the analysis program hands to the PCA library.
#include <sstream>

#include "fuzz/fuzz_input.h"
#include "pca/pca_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  std::istringstream stream(fuzz::Text(data, size));
  const auto request = ReadPcaRequest(stream);
  if (request)
    fuzz::Check(request->flags.size() == 4u * request->harmonics &&
                    request->analysedHarmonics >= 1 &&
                    request->analysedHarmonics <= request->harmonics,
                "a request read holds what it claims");
  return 0;
}
