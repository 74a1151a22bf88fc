// A score (.pcs) file read back: the header "DATA_NAME" with "PC1" ...
// "PCC", then per object its name and its C scores, separated by tabs,
// after the line of standardised scores where the file has it
// (formats/score_kind.h).
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "formats/score_kind.h"
#include "formats/status.h"

namespace tellix {

enum class ScoreKind { Classic, Standardised };

struct ScoreTable {
  ScoreKind kind = ScoreKind::Classic;
  int components = 0;              // C
  std::vector<std::string> names;  // per object
  std::vector<double> scores;      // objects x C, row by row

  int objects() const { return static_cast<int>(names.size()); }
  double Score(int object, int component) const {
    return scores[static_cast<std::size_t>(object) * components + component];
  }
};

// Damaged, telling what and where (the line number), when the header is not
// a score header, a line does not hold a name and C finite numbers, is
// longer than kMaxLineLength, or has no line end (the file was cut);
// CannotRead when reading fails.
Result<ScoreTable> ReadScoreTable(std::istream& stream);
// The same from a file, and CannotOpen when it cannot be opened; the
// failure names the file.
Result<ScoreTable> ReadScoreTable(const std::filesystem::path& path);

}  // namespace tellix
