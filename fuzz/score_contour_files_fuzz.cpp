// The score and contour libraries on a result file and a NEF file, as the
// analysis program calls them. The input is the result file, a NUL byte and
// the NEF file; the files live in a private folder.
#include <fstream>

#include "contours/drawlen.h"
#include "formats/files/private_folder.h"
#include "fuzz/fuzz_input.h"
#include "scores/scorvel.h"

namespace {

constexpr int kComponents[] = {1, 3};

void Write(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  static PrivateFolder folder("tellix_fuzz_");
  const std::string text = fuzz::Text(data, size);
  const std::size_t split = std::min(text.find('\0'), text.size());
  const auto result = folder.path() / "in.pcr", nef = folder.path() / "in.nef";
  Write(result, std::string_view(text).substr(0, split));
  Write(nef, split < text.size() ? std::string_view(text).substr(split + 1) : "");
  for (const int count : kComponents) {
    Scorvel(count, nef.c_str(), result.c_str(), (folder.path() / "out.pcs").c_str());
    Drawlen(result.c_str(), (folder.path() / "out.pcc").c_str(), count);
  }
  return 0;
}
