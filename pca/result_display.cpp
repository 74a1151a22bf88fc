/*
 * Reads a PCA result stream front to back in one pass and turns its numbers into the texts of a
 * ResultDisplay. Each section reader returns false after storing a Status, which ends the chain in
 * Read and leaves the cells filled so far. The order is fixed: the information block gives the
 * counts that size the later grids, and the flags give the coefficient indices that name the
 * matrix rows and place the standard deviations. The overload taking a path opens the file and
 * hands its stream to the other one.
 */
#include "pca/result_display.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "formats/nef_file.h"
#include "formats/textio/number_format.h"
#include "formats/textio/number_parse.h"
#include "formats/textio/read_failure.h"
#include "formats/textio/text_reader.h"
#include "pca/coefficient_flags.h"
#include "pca/effective_components.h"
#include "pca/result_file.h"

namespace tellix {
namespace {

constexpr int kValuesPerLine = 4;
constexpr int kInformationLines = 27;
constexpr int kLetterColumns = 5;  // the harmonic number and a, b, c, d
constexpr const char* kComponentPrefix = "Prin";
constexpr const char* kEffectiveMark = "*";
constexpr std::array<const char*, 4> kEigenvalueHeaders = {"", "Eigenvalue", "Proportion(%)",
                                                           "Cumulative(%)"};
constexpr const char* kSharePrefix = "> 1/";
// "Total Variance : " shows the grid's exponent form without its blanks.
constexpr ExponentForm kTotalForm{0, kResultGridForm.precision, true,
                                  kResultGridForm.exponentDigits};
constexpr int kProportionWidth = 14;  // "%14.4f"
constexpr int kProportionDigits = 4;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

class DisplayReader {
 public:
  DisplayReader(std::istream& stream, ResultDisplay& display) : reader_(stream), d_(display) {}

  Status Read() {
    // The chain's value can be dropped because a section returns false only after setting
    // problem_; untouched, problem_ keeps its default, which is success.
    ReadInformation() && ReadFlags() && ReadMeans() && ReadMatrix() && ReadEigenvalues() &&
        ReadEigenvectors();
    return problem_;
  }

 private:
  // Fails at `line` (the reader's own when 0), expecting `what`; the file's
  // failure to read comes first.
  bool Fail(std::string_view what, std::int64_t line = 0) {
    problem_ = reader_.failed() ? Status(StatusCode::CannotRead, kUnreadableFileText)
                                : Status::Expected(line ? line : reader_.Line(), what);
    return false;
  }

  bool FailAtEnd(std::string_view what) { return Fail(std::string(what) + kNotTheEnd); }

  bool Find(std::string_view header) {
    // Set before the search so that later messages can name the section. Only a view is kept, so
    // the header text must outlive the reading of its section.
    section_ = header;
    return FindResultLine(reader_, header) || FailAtEnd("a line " + Quoted(header));
  }

  bool SkipLines(int count) {
    std::string line;
    for (int i = 0; i < count; ++i)  // skipped, so a cut one does no harm
      if (!reader_.ReadLine(line)) return FailAtEnd("the lines of " + Quoted(section_));
    return true;
  }

  void SkipRestOfLine() {
    std::string rest;
    reader_.ReadLine(rest);  // skipped, so a cut one does no harm
  }

  bool NumberFailed() {
    const std::string what = "a number in " + Quoted(section_);
    // Tells a file that ends too early from a token that is no number, so the message mentions the
    // end only in the first case.
    return reader_.Peek() == -1 ? FailAtEnd(what) : Fail(what);
  }

  // `count` numbers in vector layout, each handed to `take` with its index.
  template <typename Take>
  bool ReadVector(int count, Take take) {
    for (int j = 0; j < count; ++j) {
      const auto value = reader_.ScanDouble();
      if (!value) return NumberFailed();
      take(j, *value);
      // Leaves the reader at the start of a line after a full line and after the last number. With
      // a count of 6 the rest is skipped after numbers 4 and 6.
      if ((j + 1) % kValuesPerLine == 0 || j + 1 == count) SkipRestOfLine();
    }
    return true;
  }

  bool ReadInformation() {
    // Indexed by line number, with element 0 unused, so an index can also serve as the line of a
    // failure.
    std::string lines[kInformationLines + 1];
    if (!reader_.ReadLine(lines[1]) || lines[1] != kInformationHeader)
      return Fail("the line " + Quoted(kInformationHeader) + " first", 1);
    for (int n = 2; n <= kInformationLines; ++n) {
      if (!reader_.ReadLine(lines[n]))
        return FailAtEnd("the " + std::to_string(kInformationLines) + " lines of " +
                         Quoted(kInformationHeader));
      // These lines are parsed or shown, so one that was not kept whole ends the reading, unlike
      // the lines SkipLines passes over.
      if (Status kept = reader_.LineKept(); !kept.ok()) {
        problem_ = kept;
        return false;
      }
    }
    auto integer = [&](int n, int& value) {
      const auto parsed = LineInteger(lines[n]);
      if (!parsed) return Fail("an integer", n);
      value = *parsed;
      return true;
    };
    ResultInformation& info = d_.info;
    info.nefFile = lines[3];
    info.dateTime = lines[5];
    info.method = lines[9];
    d_.covariance = lines[9] == kCovarianceMethod;
    info.dataCount = lines[kObjectCountLine];
    if (!integer(kHarmonicsLine, d_.harmonics)) return false;
    info.harmonics = lines[kHarmonicsLine];
    if (!integer(15, d_.analysedHarmonics)) return false;
    info.analysedHarmonics = lines[15];
    if (!integer(kAnalysedSizeLine, d_.size)) return false;
    if (!integer(kComponentCountLine, d_.components)) return false;
    info.components = lines[kComponentCountLine];
    for (int letter = 0; letter < 4; ++letter) {
      int value = 0;
      if (!integer(21 + 2 * letter, value)) return false;
      d_.constant[letter] = value == 1;
      if (d_.constant[letter]) info.constants += CoefficientName(letter) + " ";
    }
    // The range checks wait until the fields above are filled, so a file refused here still shows
    // its information. Later sections rely on them for their grid sizes and loop bounds.
    int objects = 0;
    if (!integer(kObjectCountLine, objects)) return false;
    if (objects < 1) return Fail(kObjectCountWhat, kObjectCountLine);
    if (d_.harmonics < 1) return Fail(kHarmonicsWhat, kHarmonicsLine);
    // The product is taken in 64 bits because 4N can exceed an int: N = 600000000 gives
    // 2400000000.
    if (d_.size < 1 || d_.size > 4LL * d_.harmonics)
      return Fail(AnalysedSizeWhat(d_.harmonics), kAnalysedSizeLine);
    if (d_.components != d_.size) return Fail(ComponentCountWhat(d_.size), kComponentCountLine);
    return true;
  }

  bool ReadFlags() {
    if (!Find(kFlagsHeader)) return false;
    // Taken before the flags are read, so that a wrong number of analysed flags is reported where
    // they start and not where they end.
    const std::int64_t flagsLine = reader_.Line();
    const std::int64_t count = 4LL * d_.harmonics;
    const std::string flagWhat = "a flag of -1, 0 or 1 in " + Quoted(section_);
    std::string token;
    for (std::int64_t i = 0; i < count; ++i) {
      if (!reader_.ReadToken(token)) return FailAtEnd(flagWhat);
      const auto flag = LineInteger(token);
      if (!flag || *flag < kFlagConstant || *flag > kFlagAnalysed) return Fail(flagWhat);
      // Grows flag by flag, so a large N that the file does not back with flags reserves nothing
      // in advance.
      flags_.push_back(*flag);
      if ((i + 1) % kValuesPerLine == 0) SkipRestOfLine();
    }
    analysed_ = AnalysedIndices(flags_);
    // Later code indexes analysed_ with 0 to P - 1, which this check makes valid.
    if (static_cast<int>(analysed_.size()) != d_.size) return Fail(FlagsWhat(d_.size), flagsLine);
    return true;
  }

  bool ReadMeans() {
    // Both grids get the same headers here, but the Std values come later, from the diagonal that
    // ReadMatrix reads.
    for (TextGrid* grid : {&d_.mean, &d_.std}) {
      grid->Resize(d_.harmonics + 1, kLetterColumns);
      for (int letter = 0; letter < 4; ++letter) grid->at(0, letter + 1) = kLetterHeaders[letter];
    }
    if (!Find(kMeansHeader)) return false;
    for (int k = 1; k <= d_.harmonics; ++k) {
      d_.mean.at(k, 0) = d_.std.at(k, 0) = std::to_string(k);
      if (!ReadVector(4, [&](int letter, double value) {
            d_.mean.at(k, letter + 1) = FormatExponent(value, kResultGridForm);
          }))
        return false;
    }
    return true;
  }

  // Sizes `grid` to P + 1 square with the coefficient names as column
  // headers, and as row headers unless the rows are components.
  void SizeSquareGrid(TextGrid& grid, bool componentRows) {
    grid.Resize(d_.size + 1, d_.size + 1);
    for (int k = 0; k < d_.size; ++k) {
      grid.at(0, k + 1) = CoefficientName(analysed_[k]);
      grid.at(k + 1, 0) =
          componentRows ? kComponentPrefix + std::to_string(k + 1) : CoefficientName(analysed_[k]);
    }
  }

  // P rows of P numbers, each row followed by an empty line. The diagonal
  // of the matrix gives the standard deviations.
  bool ReadSquareRows(TextGrid& grid, bool withStd) {
    for (int r = 1; r <= d_.size; ++r) {
      if (!ReadVector(d_.size, [&](int j, double value) {
            grid.at(r, j + 1) = FormatExponent(value, kResultGridForm);
            if (withStd && j + 1 == r)
              StdCell(analysed_[j]) = FormatExponent(std::sqrt(value), kResultGridForm);
          }))
        return false;
      // ReadVector has already finished the row's last line, so this drops just the empty line
      // after it.
      if (!SkipLines(1)) return false;
    }
    return true;
  }

  // Maps a coefficient index, four to a harmonic, to its cell past the headers: index 6 gives row
  // 2, column 3, the c of harmonic 2.
  std::string& StdCell(int index) { return d_.std.at(index / 4 + 1, index % 4 + 1); }

  bool ReadMatrix() {
    if (!Find(d_.covariance ? kCovarianceHeader : kCorrelationHeader) || !SkipLines(2))
      return false;
    SizeSquareGrid(d_.matrix, false);
    if (!ReadSquareRows(d_.matrix, true)) return false;
    // Comes after the rows so that the word replaces whatever the cell holds. The letter serves as
    // the coefficient index because 0 to 3 are the coefficients of harmonic 1.
    for (int letter = 0; letter < 4; ++letter)
      if (d_.constant[letter]) StdCell(letter) = kConstantCell;
    return true;
  }

  // The unrounded values give the total and the effective marks, while the percentages start from
  // the displayed text. Eigenvalues 3 and 1 give a total of 4, proportions of 75 and 25,
  // cumulative shares of 75 and 100, and a last header of "> 1/2".
  bool ReadEigenvalues() {
    if (!Find(kEigenvaluesHeader)) return false;
    TextGrid& grid = d_.eigenvalues;
    grid.Resize(d_.components + 1, kLetterColumns);
    for (int c = 0; c < 4; ++c) grid.at(0, c) = kEigenvalueHeaders[c];
    grid.at(0, 4) = kSharePrefix + std::to_string(d_.components);
    std::vector<double> values;
    if (!ReadVector(d_.components, [&](int i, double value) {
          grid.at(i + 1, 0) = kComponentPrefix + std::to_string(i + 1);
          grid.at(i + 1, 1) = FormatExponent(value, kResultGridForm);
          values.push_back(value);
        }))
      return false;
    double total = 0;
    for (double value : values) total += value;
    d_.totalVariance = FormatExponent(total, kTotalForm);

    // The proportions are those of the values as shown, seven digits each.
    const std::vector<bool> marks = EffectiveMarks(values);
    double cumulative = 0;
    for (int i = 1; i <= d_.components; ++i) {
      // Reading the cell back drops the digits its format cut off. Using the raw value here could
      // change the last decimals shown.
      const double shown = ParseStrtod(grid.at(i, 1));
      cumulative += shown;
      grid.at(i, 2) = FormatFixed(shown * 100 / total, kProportionWidth, kProportionDigits);
      grid.at(i, 3) = FormatFixed(cumulative * 100 / total, kProportionWidth, kProportionDigits);
      if (marks[i - 1]) grid.at(i, 4) = kEffectiveMark;
    }
    d_.effectiveCount = static_cast<int>(std::count(marks.begin(), marks.end(), true));
    d_.info.effectiveComponents = std::to_string(d_.effectiveCount);
    return true;
  }

  bool ReadEigenvectors() {
    // The rows are read as in ReadMatrix, after two skipped lines, but the row headers name
    // components and the diagonal has no special meaning.
    if (!Find(kEigenvectorsHeader) || !SkipLines(2)) return false;
    SizeSquareGrid(d_.eigenvectors, true);
    return ReadSquareRows(d_.eigenvectors, false);
  }

  static constexpr const char* kNotTheEnd = ", not the end of the file";

  TextReader reader_;
  ResultDisplay& d_;
  Status problem_;
  std::string_view section_;
  std::vector<int> flags_;
  std::vector<int> analysed_;
};

}  // namespace

void TextGrid::Resize(int rows, int columns) {
  columns_ = columns;
  // Replaces all rows with empty ones, so former texts are gone and references obtained from at()
  // no longer hold.
  rows_.assign(static_cast<std::size_t>(rows), {});
}

std::string& TextGrid::at(int row, int column) {
  auto& cells = rows_[static_cast<std::size_t>(row)];
  // The first access gives the row its full width, even when the caller only reads. Later calls
  // leave the width alone, so references into a row last until the next Resize.
  if (cells.empty()) cells.resize(static_cast<std::size_t>(columns_));
  return cells[static_cast<std::size_t>(column)];
}

const std::string& TextGrid::at(int row, int column) const {
  // A const grid cannot widen a row, so every cell of an untouched row is answered with this one
  // shared empty string.
  static const std::string kEmpty;
  const auto& cells = rows_[static_cast<std::size_t>(row)];
  return cells.empty() ? kEmpty : cells[static_cast<std::size_t>(column)];
}

const char* MatrixCaption(bool covariance) {
  return covariance ? "Variance-Covariance Matrix" : "Correlation Matrix";
}

Status ReadResultDisplay(std::istream& stream, const std::string& resultsFile,
                         ResultDisplay& display) {
  // Clears what an earlier file left. The name is copied after the reset, so resultsFile must not
  // refer to the display's own info.resultsFile, which would be empty by then.
  display = ResultDisplay();
  display.info.resultsFile = resultsFile;
  return DisplayReader(stream, display).Read();
}

Status ReadResultDisplay(const std::filesystem::path& path, const std::string& resultsFile,
                         ResultDisplay& display) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // The stream overload is not reached here, so the display is reset and named in this branch
    // too; otherwise the previous file's values would stay.
    display = ResultDisplay();
    display.info.resultsFile = resultsFile;
    return Status(StatusCode::CannotOpen, kResultUnopenable);
  }
  return ReadResultDisplay(in, resultsFile, display);
}

std::string DamagedResultMessage(const std::string& path, const std::string& problem) {
  // The problem is set inside a sentence that adds its own full stop, so it should carry none:
  // kResultUnopenable ends the message as "cannot be read whole: it cannot be opened."
  return "The PCA result file " + path + " cannot be read whole: " + problem + ".";
}

}  // namespace tellix
