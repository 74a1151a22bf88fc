// A PCA result file as the result window shows it: every label value and
// every grid cell as text. The window, the report and `tellix report` are
// all filled from this one reader, so they show the same characters.
//
// The reader takes lines 1 to 27 by position and each later section by its
// line layout (four values to a line, the empty lines of the matrix blocks).
// It stops at the first fault and keeps everything read before it.
#pragma once

#include <array>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "formats/status.h"

namespace tellix {

// A string grid's texts; row 0 and column 0 are its fixed header cells.
// A row takes memory only once one of its cells is set, so a file that
// declares a large grid and holds few numbers costs only what it holds.
class TextGrid {
 public:
  // Empties the grid and gives it this size, every cell empty.
  void Resize(int rows, int columns);

  int rows() const { return static_cast<int>(rows_.size()); }
  int columns() const { return columns_; }
  // Row and column must be within the size.
  std::string& at(int row, int column);
  const std::string& at(int row, int column) const;

 private:
  int columns_ = 0;
  std::vector<std::vector<std::string>> rows_;
};

// The values of the "Analysis Info." tab.
struct ResultInformation {
  std::string resultsFile;
  std::string nefFile;
  std::string title;  // a result file carries no title: always empty
  std::string dateTime;
  std::string method;
  std::string dataCount;
  std::string harmonics;
  std::string analysedHarmonics;
  std::string constants;  // "a1 b1 c1 " for a1, b1, c1 constant
  std::string components;
  std::string effectiveComponents;
};

struct ResultDisplay {
  ResultInformation info;
  bool covariance = true;  // the method line reads "Covariance"
  int harmonics = 0;       // N
  int analysedHarmonics = 0;
  int size = 0;                    // P, the number of analysed coefficients
  int components = 0;              // the number of principal components, equal to P
  std::array<bool, 4> constant{};  // a1, b1, c1, d1
  int effectiveCount = 0;

  TextGrid mean;          // N + 1 x 5
  TextGrid std;           // N + 1 x 5; filled for every method, shown for covariance
  TextGrid matrix;        // P + 1 x P + 1
  TextGrid eigenvalues;   // P + 1 x 5
  TextGrid eigenvectors;  // P + 1 x P + 1
  std::string totalVariance;
};

// The caption of the matrix tab: "Variance-Covariance Matrix" or
// "Correlation Matrix".
const char* MatrixCaption(bool covariance);

// The column headers of the Mean and Std grids, the letter and 13 blanks.
inline constexpr std::array<const char*, 4> kLetterHeaders = {"a             ", "b             ",
                                                              "c             ", "d             "};
// A constant coefficient's Std cell, the word and 6 blanks.
inline constexpr const char* kConstantCell = "Constant      ";

// Reads the file from `stream` into `display`, with `resultsFile` as the
// "Results File :" value. Success when the whole file was read; otherwise
// the failure names the line and what was expected there ("line 52:
// expected a line \"[EIGEN VALUE]\", not the end of the file"), and
// `display` holds what was read before it.
Status ReadResultDisplay(std::istream& stream, const std::string& resultsFile,
                         ResultDisplay& display);

// The same on a file; `resultsFile` is the text shown for it. CannotOpen,
// with kResultUnopenable, when it cannot be opened.
Status ReadResultDisplay(const std::filesystem::path& path, const std::string& resultsFile,
                         ResultDisplay& display);

inline constexpr const char* kResultUnopenable = "it cannot be opened";

// The message for a file the reader stopped on: its name and the problem.
std::string DamagedResultMessage(const std::string& path, const std::string& problem);

}  // namespace tellix
