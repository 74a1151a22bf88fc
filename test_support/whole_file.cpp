/*
 * Copies whole files to and from strings through binary streams, so line ends stay as they are.
 */
#include "test_support/whole_file.h"

#include <fstream>
#include <iterator>

namespace tellix {

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  // The temporary stream closes when this statement ends.
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tellix
