// Whether a PNG file holds its whole image. Qt reports a PNG cut short only
// as unreadable image data; walking the file's chunks, each by its length,
// up to its IEND chunk tells that the file is cut short.
#pragma once

#include <filesystem>
#include <istream>

namespace tellix {

enum class PngEnding {
  NotPng,    // it does not begin with the PNG signature
  Whole,     // its chunks lead to the IEND chunk, whole
  CutShort,  // the data ends before the end of the IEND chunk
};

PngEnding ReadPngEnding(std::istream& stream);

// The same for the file at `path`; NotPng when it cannot be opened.
PngEnding ReadPngEnding(const std::filesystem::path& path);

}  // namespace tellix
