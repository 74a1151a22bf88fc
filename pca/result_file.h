// The PCA result (.pcr) file: "[DATA INFORMATION]" with 13 key/value line
// pairs, then the analysed flags, the coefficient means, the covariance or
// correlation matrix, its eigenvalues and its eigenvectors, each section
// under its header line. The analysis library writes it; the result window,
// the score library and the contour library read it.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "formats/textio/text_reader.h"

namespace tellix {

inline constexpr std::string_view kInformationHeader = "[DATA INFORMATION]";
inline constexpr std::string_view kFlagsHeader = "[ANALYZED COEFFICIENTS]";
inline constexpr std::string_view kMeansHeader = "[COEFFICIENTS MEAN]";
inline constexpr std::string_view kCovarianceHeader = "[COVARIANCE MATRIX]";
inline constexpr std::string_view kCorrelationHeader = "[CORRELATION MATRIX]";
inline constexpr std::string_view kEigenvaluesHeader = "[EIGEN VALUE]";
inline constexpr std::string_view kEigenvectorsHeader = "[EIGEN VECTOR]";

// The two keys the token readers search; the value line after each holds N
// and P.
inline constexpr std::string_view kHarmonicsKey = "NumHarm";
inline constexpr std::string_view kAnalysedSizeKey = "AnalSize";
// The key of the number of objects analysed.
inline constexpr std::string_view kObjectCountKey = "NumData";
// The value lines of the number of objects analysed and of the number of
// principal components (always P), counted from the information header's.
inline constexpr int kObjectCountLine = 11;
inline constexpr int kComponentCountLine = 19;
// The value lines of N and P in a file as the writer writes it.
inline constexpr int kHarmonicsLine = 13;
inline constexpr int kAnalysedSizeLine = 17;

// What the readers expected where a value is out of its range: the text of
// Status::Expected.
inline constexpr const char* kObjectCountWhat =
    "the number of objects analysed, a whole number of at least 1";
inline constexpr const char* kHarmonicsWhat = "the number of harmonics, a whole number of at least 1";
std::string AnalysedSizeWhat(int harmonics);  // "... 1 ... 4 x N"
std::string ComponentCountWhat(int size);     // "... equal to the P analysed coefficients"
std::string FlagsWhat(int size);              // "... that mark the P analysed coefficients"

// The method value of a covariance analysis; any other text means correlation.
inline constexpr std::string_view kCovarianceMethod = "Covariance";
inline constexpr std::string_view kCorrelationMethod = "Correlation";

struct PcaResult {
  std::string nefPath;
  std::string dateTime;
  bool covariance = true;
  std::int64_t objectCount = 0;
  int harmonics = 0;          // N
  int analysedHarmonics = 0;  // H
  std::vector<int> flags;     // 4N coefficient flags in coefficient order
  std::vector<double> means;  // 4N, in coefficient order
  // P x P, row-major, in analysed order, P being the number of flags of 1.
  std::vector<double> matrix;
  std::vector<double> eigenvalues;   // P, largest first
  std::vector<double> eigenvectors;  // P x P; row i belongs to component i + 1
};

// Writes the whole file. Every number is written in its shortest form that
// reads back as exactly the value held, so the readers get what was computed.
void WritePcaResult(std::ostream& stream, const PcaResult& result);

// Reads lines until one equals `text` whole, its line end removed, as every
// reader of the file searches; false at the end of the file.
bool FindResultLine(TextReader& reader, std::string_view text);

// A value line's integer: one decimal integer, blanks allowed before it.
std::optional<int> LineInteger(const std::string& line);

// The value line of `key` in "[DATA INFORMATION]", searched as the token
// readers search; empty when either line is missing.
std::optional<std::string> ReadInformationValue(TextReader& reader, std::string_view key);

}  // namespace tellix
