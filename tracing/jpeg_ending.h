// Whether a JPEG file holds its whole image. Qt's JPEG reader decodes a file
// cut short all the same, with the missing part made up, and only warns on
// the terminal; the batch must count such a file as damaged, so the file's
// marker structure is walked up to its end-of-image marker before it is
// decoded.
#pragma once

#include <filesystem>
#include <istream>

namespace tellix {

// What a JPEG's structure shows of its end.
enum class JpegEnding {
  NotJpeg,   // it does not begin with the start-of-image marker
  Whole,     // its markers lead to the end-of-image marker
  CutShort,  // the data ends before the end-of-image marker
};

// Walks the markers from where `stream` stands: each segment by its length,
// the entropy-coded data after a start-of-scan up to the next marker (a 0xFF
// followed by neither 0x00 nor a restart marker), stray bytes between
// segments skipped as decoders skip them.
JpegEnding ReadJpegEnding(std::istream& stream);

// The same for the file at `path`; NotJpeg when it cannot be opened.
JpegEnding ReadJpegEnding(const std::filesystem::path& path);

}  // namespace tellix
