/*
 * Carries one request through from the NEF file to the result file and names the step that failed
 * by a PcaStatus. RunAnalysis sets the order: ReadObjects feeds the statistics record by record,
 * the matrix comes from them, its components from the matrix, and MakeResult gathers all of it for
 * writing. The output is opened last, so a failure in reading or computing comes before the result
 * path is opened for writing.
 */
#include "pca/pca_run.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include "formats/files/replacing_file.h"
#include "formats/files/same_file.h"
#include "formats/nef_record.h"
#include "pca/coefficient_flags.h"
#include "pca/coefficient_statistics.h"
#include "pca/principal_components.h"
#include "pca/result_file.h"

namespace tellix {
namespace {

std::string LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The text takes 19 characters and its terminator.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Skips the header lines and feeds every record to `statistics`.
PcaStatus ReadObjects(std::istream& nef, const PcaRequest& request,
                      CoefficientStatistics& statistics) {
  TextReader reader(nef, TextReader::StreamUse::Exclusive);
  std::string line;
  for (int i = 0; i < request.headerLines; ++i)  // skipped, so a cut one does no harm
    if (!reader.ReadLine(line)) break;
  NefRecord record;
  for (;;) {
    const Result<NefRead> read = ReadNefRecord(reader, request.harmonics, NefNumberRule::ScanLf, record);
    // Only CannotRead means a file that could not be read; other failures, such as a word in place
    // of a number, count as a record cut short.
    if (!read.ok())
      return read.status().code() == StatusCode::CannotRead ? PcaStatus::NefUnreadable
                                                             : PcaStatus::RecordCutShort;
    if (*read == NefRead::EndOfData) return PcaStatus::Done;
    // This has to come before Add: one nan would spread into the running means and could not be
    // taken out again.
    if (!CheckNefRecordFinite(record).ok()) return PcaStatus::NotFinite;
    statistics.Add(record.values);
  }
}

// Flattens row by row, whatever order Eigen stores the elements in: rows 1 2 and 3 4 give 1 2 3 4.
// For a matrix that is not symmetric the order matters.
std::vector<double> Elements(const Eigen::MatrixXd& matrix) {
  std::vector<double> elements;
  elements.reserve(matrix.size());
  for (Eigen::Index row = 0; row < matrix.rows(); ++row)
    for (Eigen::Index column = 0; column < matrix.cols(); ++column)
      elements.push_back(matrix(row, column));
  return elements;
}

PcaResult MakeResult(const PcaRequest& request, const CoefficientStatistics& statistics,
                     const Eigen::MatrixXd& matrix, const PrincipalComponents& components) {
  PcaResult result;
  // Absolute, so that the line can never read like a key the readers search.
  // (Without a working folder a relative name stays as it is.)
  std::error_code noFolder;
  const std::filesystem::path absolute = std::filesystem::absolute(request.nefPath, noFolder);
  result.nefPath = (noFolder ? std::filesystem::path(request.nefPath) : absolute).string();
  result.dateTime = LocalDateTime();
  result.covariance = !request.correlation;
  result.objectCount = statistics.count();
  result.harmonics = request.harmonics;
  result.analysedHarmonics = request.analysedHarmonics;
  result.flags = request.flags;
  result.means.assign(statistics.means().begin(), statistics.means().end());
  result.matrix = Elements(matrix);
  result.eigenvalues.assign(components.eigenvalues.begin(), components.eigenvalues.end());
  result.eigenvectors = Elements(components.eigenvectors);
  return result;
}

}  // namespace

PcaStatus RunAnalysis(const PcaRequest& request) {
  const std::vector<int> analysed = AnalysedIndices(request.flags);
  if (analysed.empty()) return PcaStatus::BadRequest;
  std::ifstream nef(request.nefPath, std::ios::binary);
  if (!nef) return PcaStatus::NefUnreadable;
  // Checked before the output is opened, since the result would otherwise take the place of its
  // own input.
  if (SameFile(request.nefPath, request.resultPath)) return PcaStatus::ResultIsNef;

  CoefficientStatistics statistics(4 * request.harmonics, analysed);
  if (const PcaStatus status = ReadObjects(nef, request, statistics); status != PcaStatus::Done)
    return status;
  // The covariance divides by n - 1, which is 0 for one object.
  if (statistics.count() < 2) return PcaStatus::TooFewObjects;

  // Sums and products of finite coefficients can still leave the double range.
  Eigen::MatrixXd matrix = statistics.Covariance();
  // The means need a test of their own: they cover coefficients that are not analysed and so have
  // no place in the matrix.
  if (!matrix.allFinite() || !statistics.means().allFinite()) return PcaStatus::NotFinite;
  if (request.correlation) {
    auto correlation = Correlation(matrix);
    if (!correlation) return PcaStatus::ConstantCoefficient;
    matrix = std::move(*correlation);
  }
  const auto components = FindPrincipalComponents(matrix);
  if (!components) return PcaStatus::NoEigenvalues;

  ReplacingFile file(request.resultPath);
  if (!file.opened().ok()) return PcaStatus::ResultUnwritable;
  WritePcaResult(file.stream(), MakeResult(request, statistics, matrix, *components));
  return file.Commit().ok() ? PcaStatus::Done : PcaStatus::ResultUnwritable;
}

}  // namespace tellix
