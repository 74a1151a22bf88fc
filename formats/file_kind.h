// What kind of the suite's files a file is, told from its first line, so
// that a command given the wrong file says what it was given rather than
// where the expected format broke: "leaves.chc is not a NEF file (it
// starts with a chain code record)". Only plain signs count; a file that
// shows none is Unknown and is read as given.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "formats/status.h"

namespace tellix {

enum class FileKind {
  Unknown,
  ChainCodes,  // a data name, four information tokens and direction codes
  Nef,         // "#CONST" or "#HARMO" header lines
  PcaResult,   // "[DATA INFORMATION]"
  Scores,      // "DATA_NAME" and a tab
  Contours,    // the numbers of components and harmonics alone on the line
  Bmp,
  Png,
  Pdf,
};

// The kind the first bytes of a file show.
FileKind SniffFileKind(std::string_view head);
// The same for the start of the file at `path`; Unknown when it cannot be
// read, so that the reader itself reports that.
FileKind SniffFileKind(const std::filesystem::path& path);

// "a NEF file": the kind as a command expects it.
const char* FileKindName(FileKind kind);

// Fails for a file of another known kind than `expected`: "NAME is not a
// NEF file (it starts with a chain code record)". Success for a file of
// that kind, or of no kind told.
Status ExpectFileKind(const std::filesystem::path& path, FileKind expected);

}  // namespace tellix
