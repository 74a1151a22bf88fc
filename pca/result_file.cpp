/*
 * Writes a PcaResult as the sectioned text of a result file and supplies the small searches and
 * parsers that its readers share. WritePcaResult sends the sections in a fixed order through a
 * ResultWriter, taking P from the number of eigenvalues. The search functions only move a
 * TextReader forward, so sections must be sought in file order. The remaining functions build the
 * "expected ..." texts for values that are out of range.
 */
#include "pca/result_file.h"

#include <charconv>

#include "formats/textio/line_end.h"
#include "formats/textio/number_format.h"
#include "pca/coefficient_flags.h"

namespace tellix {
namespace {

// The flag loop in WritePcaResult spells out four values per line, so it has to change together
// with this.
constexpr int kValuesPerLine = 4;

// Holds a reference to the stream, which must outlive it; write errors stay in the stream's own
// state.
class ResultWriter {
 public:
  explicit ResultWriter(std::ostream& stream) : stream_(stream) {}

  void Line(std::string_view text) { stream_ << text << kLineEnd; }

  void Pair(std::string_view key, std::string_view value) {
    Line(key);
    Line(value);
  }

  // Four values to a line; a line break after every fourth and after the last.
  void Vector(const double* values, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
      if (i % kValuesPerLine != 0) text += ' ';
      text += FormatShortest(values[i]);
      // Five values give a line of four and a line of one. With eight, both conditions meet at i =
      // 7, so there is still a single break; with none, nothing is written.
      if (i % kValuesPerLine == kValuesPerLine - 1 || i + 1 == count) {
        text += kLineEnd;
        stream_ << text;
        text.clear();
      }
    }
  }

  // The dimension line, an empty line, then each row followed by an empty line.
  void Matrix(const std::vector<double>& values, std::size_t size) {
    Line(std::to_string(size) + " " + std::to_string(size));
    Line("");
    for (std::size_t row = 0; row < size; ++row) {
      Vector(values.data() + row * size, size);
      Line("");
    }
  }

 private:
  std::ostream& stream_;
};

std::string FlagOf(bool set) {
  return set ? "1" : "0";
}

}  // namespace

// Needs a flag count that is a multiple of 4 and at least 4, and P x P values in both matrices.
void WritePcaResult(std::ostream& stream, const PcaResult& result) {
  const std::size_t size = result.eigenvalues.size();
  auto constant = [&](int letter) { return FlagOf(result.flags[letter] == kFlagConstant); };
  ResultWriter out(stream);
  out.Line(kInformationHeader);
  out.Pair("DataFile", result.nefPath);
  out.Pair("DateTime", result.dateTime);
  out.Pair("Title", "");  // a NEF file carries no title
  out.Pair("Method", result.covariance ? kCovarianceMethod : kCorrelationMethod);
  out.Pair(kObjectCountKey, std::to_string(result.objectCount));
  out.Pair(kHarmonicsKey, std::to_string(result.harmonics));
  out.Pair("NumAnalHarm", std::to_string(result.analysedHarmonics));
  out.Pair(kAnalysedSizeKey, std::to_string(size));
  out.Pair("NumPrinComp", std::to_string(size));
  out.Pair("ConstA1", constant(0));
  out.Pair("ConstB1", constant(1));
  out.Pair("ConstC1", constant(2));
  out.Pair("ConstD1", constant(3));

  out.Line(kFlagsHeader);
  for (std::size_t i = 0; i < result.flags.size(); i += kValuesPerLine)
    out.Line(std::to_string(result.flags[i]) + " " + std::to_string(result.flags[i + 1]) + " " +
             std::to_string(result.flags[i + 2]) + " " + std::to_string(result.flags[i + 3]));

  out.Line(kMeansHeader);
  out.Vector(result.means.data(), result.means.size());

  out.Line(result.covariance ? kCovarianceHeader : kCorrelationHeader);
  out.Matrix(result.matrix, size);
  out.Line(kEigenvaluesHeader);
  out.Vector(result.eigenvalues.data(), size);
  out.Line(kEigenvectorsHeader);
  out.Matrix(result.eigenvectors, size);
}

std::optional<int> LineInteger(const std::string& line) {
  std::size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return std::nullopt;
  // from_chars takes a minus sign but no plus sign, so the plus is skipped by hand.
  if (line[start] == '+') ++start;
  int value = 0;
  const char* end = line.data() + line.size();
  const auto [at, ec] = std::from_chars(line.data() + start, end, value);
  // The number must reach the end of the line and fit an int: "  24" gives 24, while "2x", "24 "
  // and "3000000000" give nothing.
  if (ec != std::errc() || at != end) return std::nullopt;
  return value;
}

bool FindResultLine(TextReader& reader, std::string_view text) {
  std::string line;
  // A cut line is longer than any line sought, so it matches none all the same.
  while (reader.ReadLine(line))
    if (line == text) return true;
  return false;
}

std::optional<std::string> ReadInformationValue(TextReader& reader, std::string_view key) {
  std::string value;
  // The order matters, as each step starts where the one before stopped. An empty value line still
  // yields an empty string, not nullopt.
  if (!FindResultLine(reader, kInformationHeader) || !FindResultLine(reader, key) ||
      !reader.ReadLine(value) || !reader.LineKept().ok())
    return std::nullopt;
  return value;
}

std::string AnalysedSizeWhat(int harmonics) {
  // The product stays unevaluated, so a huge N cannot overflow here.
  return "the number of analysed coefficients, 1 ... 4 x " + std::to_string(harmonics);
}

std::string ComponentCountWhat(int size) {
  return "the number of principal components, equal to the " + std::to_string(size) +
         " analysed coefficients";
}

std::string FlagsWhat(int size) {
  return "coefficient flags that mark the " + std::to_string(size) + " analysed coefficients";
}

}  // namespace tellix
