/*
 * Writes scores and contours from axes first converted with the result's deviations. The NEF file
 * is read one record at a time, and each object is projected and written before the next is read,
 * so only one record is held at once. The contours need no NEF file: the converted axes go
 * straight to WriteContours.
 */
#include "cli/standardised_files.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "analysis/standardised_axes.h"
#include "contours/contouring.h"
#include "formats/nef_record.h"
#include "formats/score_kind.h"
#include "formats/textio/line_end.h"
#include "pca/coefficient_flags.h"
#include "scores/projection.h"
#include "scores/score_file.h"

namespace tellix {

Status WriteStandardisedScores(const std::filesystem::path& nef, const ResultAxes& result,
                               int count, std::ostream& score) {
  std::ifstream in(nef, std::ios::binary);
  if (!in) return Status(StatusCode::CannotOpen, "cannot open the NEF file");
  TextReader reader(in);
  if (const Result<NefHeader> header = ReadNefHeader(reader); !header) return header.status();
  // Checked before the first line is written, so a NEF file without objects leaves the score
  // stream untouched.
  if (reader.Peek() == std::char_traits<char>::eof())
    return Status(StatusCode::Refused, "the NEF file holds no object");
  const PrincipalAxes axes = AxesForStandardisedScores(result.axes, result.deviations);
  const std::vector<int> analysed = AnalysedIndices(axes.flags);
  std::vector<double> scores;
  NefRecord record;
  score << kStandardisedScoresLine << kLineEnd;
  WriteScoreHeader(score, count);
  for (;;) {
    const Result<NefRead> read = ReadNefRecord(reader, axes.harmonics, NefNumberRule::ScanLf, record);
    if (!read.ok()) return read.status();
    // The end of the data is the loop's only successful way out.
    if (*read == NefRead::EndOfData) return Status();
    ProjectObject(axes, analysed, record.values, count, scores);
    // Tested before the name is written, so an object with an infinite or NaN score leaves no
    // half-written entry.
    if (!std::all_of(scores.begin(), scores.end(), [](double s) { return std::isfinite(s); }))
      return Status(StatusCode::Damaged,
                    "the scores of " + NefRecordPlace(record) + kScoresOverflowText);
    WriteScoreName(score, record.name);
    WriteScoreValues(score, scores, count);
  }
}

Status WriteStandardisedContours(const ResultAxes& result, int count, std::ostream& pcc) {
  return WriteContours(pcc, AxesInCoefficientUnits(result.axes, result.deviations), count);
}

}  // namespace tellix
