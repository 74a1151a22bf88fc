// Reads a principal component contour (.pcc) file the way the page drawing
// uses it: the header once when the file is opened, then one component at a
// time, block by block, into one reused table of coefficients.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "formats/harmonic_table.h"
#include "formats/status.h"
#include "formats/textio/text_reader.h"

namespace tellix {

struct PccHeader {
  int pcCount = 0;
  int harmoCount = 0;
};

enum class PccOpenError {
  CannotOpen,    // the file cannot be opened for reading
  BadHeader,     // its first two integers cannot be read
  TooShort,      // it cannot hold the components or harmonics its header claims
  NoComponents,  // it claims no principal component
};

struct PccOpenResult {
  std::optional<PccHeader> header;  // set on success
  PccOpenError error = PccOpenError::CannotOpen;
  PccHeader claimed;  // TooShort: the counts the header claims
};

// Reads the two integers that start the file. A file too short to hold one
// block of the harmonic lines its header claims, or a "Prin" line for each
// component it claims, is refused before anything is reserved for them.
PccOpenResult ReadPccHeader(const std::filesystem::path& path);

// One open .pcc file: its path, its header and the coefficient table that
// every contour is read into (zero-filled at open, reused for each contour).
class PccFile {
 public:
  PccFile(std::filesystem::path path, PccHeader header);

  const std::filesystem::path& path() const { return path_; }
  int pcCount() const { return header_.pcCount; }
  int harmoCount() const { return header_.harmoCount; }
  HarmonicTable& coefficients() { return coefficients_; }

 private:
  std::filesystem::path path_;
  PccHeader header_;
  HarmonicTable coefficients_;
};

// Reads the three blocks (-2 SD, mean, +2 SD) of one component, in order.
// The file is searched from its start for the line "Prin<k>"; when there is
// none the reader stands at the end of the file, where every number reads
// as 0, so the component's contours shrink to their centre points. The file
// is closed when the reader goes.
class PccComponentReader {
 public:
  PccComponentReader(const std::filesystem::path& path, int component);

  // Fails when the file could not be opened again.
  const Status& opened() const { return opened_; }

  // Reads the next block's heading line and its `harmoCount` harmonic lines
  // into rows 1 ... harmoCount of `table`. Fails, leaving the rows read so
  // far, when a number is there but cannot be read as a finite number
  // ("line 12: expected a finite number"), or when the file fails to read.
  Status ReadBlock(HarmonicTable& table, int harmoCount);

 private:
  std::optional<double> ReadNumber();

  std::ifstream stream_;
  Status opened_;
  TextReader reader_;
};

}  // namespace tellix
