#include "scores/scoring.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "formats/files/same_file.h"
#include "formats/nef_file.h"
#include "pca/coefficient_flags.h"
#include "pca/memory_exit.h"
#include "pca/principal_axes.h"
#include "scores/projection.h"
#include "scores/score_file.h"

namespace tellix {
namespace {

bool AllFinite(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Scores every record after the header; false at a record cut short, one
// holding a number that is not finite, or a file that fails to read.
bool ScoreRecords(TextReader& nef, const PrincipalAxes& axes, int count, std::ostream& score) {
  return ExitIfOutOfMemory(MemoryUse::Vector, [&] {
    const std::vector<int> analysed = AnalysedIndices(axes.flags);
    std::vector<double> scores(count);
    NefRecord record;
    for (;;) {
      const NefReadResult read = ReadNefRecord(nef, axes.harmonics, NefNumberRule::ScanLf, record);
      if (read == NefReadResult::EndOfData) return true;
      if (read == NefReadResult::ReadError) return false;
      WriteScoreName(score, record.name);
      if (read == NefReadResult::CutShort || !AllFinite(record.values)) return false;
      ProjectObject(axes, analysed, record.values, count, scores);
      WriteScoreValues(score, scores, count);
    }
  });
}

}  // namespace

bool ScoreObjects(int count, const std::filesystem::path& nefPath,
                  const std::filesystem::path& resultPath, const std::filesystem::path& scorePath) {
  PrincipalAxes axes;
  if (!ReadPrincipalAxes(resultPath, AxesEigenvalues::Skip, axes) || count < 1 || count > axes.size)
    return false;
  std::ifstream nef(nefPath, std::ios::binary);
  if (!nef) return false;
  // Opening the score file empties it: never do that to an input.
  if (SameFile(scorePath, nefPath) || SameFile(scorePath, resultPath)) return false;
  std::ofstream score(scorePath, std::ios::binary | std::ios::trunc);
  if (!score) return false;

  TextReader reader(nef, TextReader::StreamUse::Exclusive);
  ReadNefHeader(reader);
  if (reader.Peek() == std::char_traits<char>::eof()) return false;  // no object at all
  WriteScoreHeader(score, count);
  const bool scored = ScoreRecords(reader, axes, count, score);
  score.close();
  return scored && !score.fail() && !nef.bad();
}

}  // namespace tellix
