/*
 * Tells whether a JPEG stream reaches its end-of-image marker by going from marker to marker
 * without decoding the picture. The path overload opens the file and hands it to the stream
 * overload, which does the walk. There, code carries the marker still to be handled into the next
 * round: 0 makes the loop search for one, while SkipScan hands over the marker that ended the
 * scan.
 */
#include "tracing/jpeg_ending.h"

#include <fstream>

namespace tellix {
namespace {

constexpr int kEnd = std::char_traits<char>::eof();
constexpr int kMarkerByte = 0xFF;
constexpr int kStartOfImage = 0xD8;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr int kFirstRestart = 0xD0, kLastRestart = 0xD7;
constexpr int kTemporary = 0x01;

// These markers have no length field; reading one after them would take the next marker's bytes
// for a length.
bool StandsAlone(int marker) {
  return marker == kStartOfImage || marker == kTemporary ||
         (marker >= kFirstRestart && marker <= kLastRestart);
}

// The marker code after the 0xFF just read, fill bytes (more 0xFF) skipped.
int MarkerCode(std::streambuf& in) {
  int c = in.sbumpc();
  while (c == kMarkerByte) c = in.sbumpc();
  return c;
}

// Skips entropy-coded data; the code of the marker that ends it, or kEnd.
int SkipScan(std::streambuf& in) {
  for (int c = in.sbumpc(); c != kEnd; c = in.sbumpc()) {
    if (c != kMarkerByte) continue;
    const int code = MarkerCode(in);
    if (code == kEnd) return kEnd;
    // 0xFF 0x00 is a data byte of 0xFF, and restart markers lie inside the scan, so neither ends
    // it.
    if (code != 0x00 && !(code >= kFirstRestart && code <= kLastRestart)) return code;
  }
  return kEnd;
}

}  // namespace

JpegEnding ReadJpegEnding(std::istream& stream) {
  std::streambuf& in = *stream.rdbuf();
  if (in.sbumpc() != kMarkerByte || in.sbumpc() != kStartOfImage) return JpegEnding::NotJpeg;
  int code = 0;
  for (;;) {
    if (code == 0) {
      // Decoders skip stray bytes up to the next marker.
      int c = in.sbumpc();
      while (c != kEnd && c != kMarkerByte) c = in.sbumpc();
      if (c == kEnd) return JpegEnding::CutShort;
      code = MarkerCode(in);
    }
    if (code == kEnd) return JpegEnding::CutShort;
    if (code == kEndOfImage) return JpegEnding::Whole;
    if (StandsAlone(code)) {
      code = 0;
      continue;
    }
    const int high = in.sbumpc(), low = in.sbumpc();
    // Checking low is enough: when high already met the end, low meets it too.
    if (low == kEnd) return JpegEnding::CutShort;
    // The stored length counts its own two bytes: 0x00 0x10 is 16, so 14 are left to skip.
    // Skipping by length also passes over an embedded thumbnail with its own end-of-image marker.
    const std::streamoff length = (high << 8 | low) - 2;
    // A file may let the seek go past its end; the next read then finds the end and the answer is
    // still CutShort.
    if (length > 0 && in.pubseekoff(length, std::ios_base::cur, std::ios_base::in) ==
                          std::streampos(std::streamoff(-1)))
      return JpegEnding::CutShort;
    code = code == kStartOfScan ? SkipScan(in) : 0;
  }
}

JpegEnding ReadJpegEnding(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return JpegEnding::NotJpeg;
  return ReadJpegEnding(in);
}

}  // namespace tellix
