/*
 * Scores the objects of a NEF file on the leading components of a PCA result and writes them as a
 * score file. ScoreObjects checks the count and the files, reads the NEF header and writes the
 * heading line; ScoreRecords then takes one record at a time through reading, checking, projecting
 * and writing. The output goes through a ReplacingFile, which is committed as the last step, so an
 * error on the way returns without a commit.
 */
#include "scores/scoring.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "formats/files/replacing_file.h"
#include "formats/files/same_file.h"
#include "formats/nef_record.h"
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

Status Damaged(const std::string& message) {
  return Status(StatusCode::Damaged, message);
}

// Scores every record after the header.
Status ScoreRecords(TextReader& nef, const PrincipalAxes& axes, int count, std::ostream& score) {
  return ExitIfOutOfMemory(MemoryUse::Vector, [&] {
    // The order of these indices ties each coefficient to its place in the eigenvectors, so the
    // same list serves all records.
    const std::vector<int> analysed = AnalysedIndices(axes.flags);
    std::vector<double> scores(count);
    NefRecord record;
    for (;;) {
      const Result<NefRead> read = ReadNefRecord(nef, axes.harmonics, NefNumberRule::ScanLf, record);
      if (!read.ok()) return read.status();
      if (*read == NefRead::EndOfData) return Status();
      // Checked before projecting, so that scores that are not finite below can be put down to
      // overflow and not to the record's own numbers.
      if (Status finite = CheckNefRecordFinite(record); !finite.ok()) return finite;
      ProjectObject(axes, analysed, record.values, count, scores);
      // Finite coefficients can still give a product or sum beyond the range of a double. The test
      // comes before the name is written, so no row is begun for such an object.
      if (!AllFinite(scores))
        return Damaged("the scores of " + NefRecordPlace(record) + kScoresOverflowText);
      WriteScoreName(score, record.name);
      WriteScoreValues(score, scores, count);
    }
  });
}

}  // namespace

Status ScoreObjects(int count, const std::filesystem::path& nefPath,
                    const std::filesystem::path& resultPath,
                    const std::filesystem::path& scorePath) {
  const auto read = ReadPrincipalAxes(resultPath, AxesEigenvalues::Skip);
  if (!read) return read.status();
  const PrincipalAxes& axes = *read;
  // The axes hold axes.size components, so with a size of 5 a count of 6 is refused here, before
  // the output is opened.
  if (count < 1 || count > axes.size)
    return Status(StatusCode::Refused, "the count " + std::to_string(count) + " is not in 1 ... " +
                                           std::to_string(axes.size))
        .InFile(resultPath);
  std::ifstream nef(nefPath, std::ios::binary);
  if (!nef) return Status(StatusCode::CannotOpen, "cannot open the file").InFile(nefPath);
  ReplacingFile score(scorePath);
  if (!score.opened().ok()) return score.opened().InFile(scorePath);
  // The library's own callers need not have protected their inputs.
  if (SameFile(scorePath, nefPath) || SameFile(scorePath, resultPath))
    return Status(StatusCode::Refused, "an input file of the call; it is left as it is")
        .InFile(scorePath);

  TextReader reader(nef, TextReader::StreamUse::Exclusive);
  if (const Result<NefHeader> header = ReadNefHeader(reader); !header)
    return header.status().InFile(nefPath);
  // A file that ends after its header would otherwise pass through ScoreRecords without an error
  // and give a score file of one heading line.
  if (reader.Peek() == std::char_traits<char>::eof())
    return Damaged("the NEF file holds no object").InFile(nefPath);
  WriteScoreHeader(score.stream(), count);
  if (Status scored = ScoreRecords(reader, axes, count, score.stream()); !scored.ok())
    return scored.InFile(nefPath);
  // A failing read can look like the end of the data to the loop above, so the stream itself is
  // asked before the scores are committed.
  if (nef.bad()) return Status(StatusCode::CannotRead, "the file cannot be read").InFile(nefPath);
  return score.Commit().InFile(scorePath);
}

}  // namespace tellix
