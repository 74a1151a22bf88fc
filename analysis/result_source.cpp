/*
 * Takes three facts from the first eleven lines of a PCA result file, each by its place in the
 * block. ReadResultSource opens the file and adds its path to a failure, while ReadInformation
 * works on the stream alone and does the checks. No line past the eleventh is asked for.
 */
#include "analysis/result_source.h"

#include <fstream>
#include <vector>

#include "formats/textio/number_parse.h"
#include "formats/textio/read_failure.h"
#include "formats/textio/text_reader.h"
#include "pca/result_file.h"

namespace tellix {
namespace {

// Counted from 1 as in the messages, so an index into lines is one less: the path is lines[2].
constexpr int kPathLine = 3, kMethodLine = 9, kCountLine = 11;

Result<ResultSource> ReadInformation(std::istream& in) {
  TextReader reader(in);
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < kCountLine && reader.ReadLine(line)) {
    if (Status kept = reader.LineKept(); !kept.ok()) return kept;
    lines.push_back(line);
  }
  // Asked before the checks below, because a read error also ends the loop early and would
  // otherwise be reported as Damaged.
  if (reader.failed()) return Status(StatusCode::CannotRead, kUnreadableFileText);
  const std::string header = "\"" + std::string(kInformationHeader) + "\"";
  if (lines.empty() || lines[0] != kInformationHeader) return Status::Expected(1, header);
  if (lines.size() < kCountLine)
    return Status(StatusCode::Damaged,
                  "the file ends at line " + std::to_string(lines.size()) + ", inside " + header);
  ResultSource information;
  information.nefPath = lines[kPathLine - 1];
  information.covariance = lines[kMethodLine - 1] == kCovarianceMethod;
  information.objectCount = ParseAtol(lines[kCountLine - 1]);
  return information;
}

}  // namespace

Result<ResultSource> ReadResultSource(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status(StatusCode::CannotOpen, "cannot open the PCA result file").InFile(path);
  auto information = ReadInformation(in);
  if (!information) return information.status().InFile(path);
  return information;
}

}  // namespace tellix
