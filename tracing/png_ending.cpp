#include "tracing/png_ending.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace tellix {
namespace {

constexpr std::array<char, 8> kSignature = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
constexpr int kCrcSize = 4;

// Reads `bytes` whole, or tells that the data ends first.
template <std::size_t N>
bool ReadAll(std::streambuf& in, std::array<char, N>& bytes) {
  return in.sgetn(bytes.data(), N) == static_cast<std::streamsize>(N);
}

}  // namespace

PngEnding ReadPngEnding(std::istream& stream) {
  std::streambuf& in = *stream.rdbuf();
  std::array<char, 8> signature{};
  if (!ReadAll(in, signature) || signature != kSignature) return PngEnding::NotPng;
  for (;;) {
    std::array<char, 8> head{};  // the length, big-endian, and the type
    if (!ReadAll(in, head)) return PngEnding::CutShort;
    if (head[4] == 'I' && head[5] == 'E' && head[6] == 'N' && head[7] == 'D') {
      std::array<char, kCrcSize> crc{};
      return ReadAll(in, crc) ? PngEnding::Whole : PngEnding::CutShort;
    }
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<unsigned char>(head[i]);
    // Skipping past the end succeeds; the next read finds it.
    if (in.pubseekoff(std::streamoff{length} + kCrcSize, std::ios_base::cur, std::ios_base::in) ==
        std::streampos(std::streamoff(-1)))
      return PngEnding::CutShort;
  }
}

PngEnding ReadPngEnding(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return PngEnding::NotPng;
  return ReadPngEnding(in);
}

}  // namespace tellix
