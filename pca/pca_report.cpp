/*
 * Turns the texts of a ResultDisplay into report lines on a stream. WritePcaReport goes through
 * the choices in a fixed order and hands each chosen block to a ReportWriter, which writes the
 * mean, deviation and eigenvalue grids whole and cuts the matrix and the eigenvectors into slices
 * of columns. Every line passes through Line, which adds the line end. Nothing here formats
 * numbers or checks the stream after a write.
 */
#include "pca/pca_report.h"

#include <algorithm>
#include <string>

#include "formats/textio/line_end.h"

namespace tellix {
namespace {

constexpr int kSliceColumns = 5;

class ReportWriter {
 public:
  explicit ReportWriter(std::ostream& stream) : stream_(stream) {}

  // One write per line, so that a failing disk stops the report at a line.
  void Line(std::string text = {}) {
    text += kLineEnd;
    stream_ << text;
  }

  void Information(const ResultDisplay& d) {
    const ResultInformation& info = d.info;
    Line("[Analysis Information]");
    Line();
    Line("Results File : " + info.resultsFile);
    Line("Analyzed NEF File : " + info.nefFile);
    Line("Title of NEF File Data : " + info.title);
    Line("Analyzed Date : " + info.dateTime);
    Line("Method of Analysis : " + info.method);
    Line("Number of Data : " + info.dataCount);
    Line("Number of Harmonics : " + info.harmonics);
    Line("Number of Analyzed Harmonics : " + info.analysedHarmonics);
    Line("Constant Coefficient(s) : " + info.constants);
    Line("Number of Principal Components : " + info.components);
    Line("( = Number of Analyzed Coefficients (NAC) )");
    Line("Number of Effective Principal Components : " + info.effectiveComponents);
    Line("( = Number of Principal Components whose proportion is larger than 1 / NAC )");
    std::string names = "Analyzed Coefficients : ";
    // Row 0 of the eigenvector grid holds the coefficient names from column 1 on; column 0 is the
    // row header. Each name brings a space, so the line ends in one.
    for (int column = 1; column < d.eigenvectors.columns(); ++column)
      names += d.eigenvectors.at(0, column) + " ";
    Line(names);
    Line();
  }

  // Every row, header row included, as a tab before each cell.
  void WholeGrid(const TextGrid& grid) {
    for (int row = 0; row < grid.rows(); ++row) {
      std::string line;
      for (int column = 0; column < grid.columns(); ++column) line += "\t" + grid.at(row, column);
      Line(line);
    }
  }

  // The grid in slices of five columns after the header column, an empty
  // line after each full slice.
  void Slices(const TextGrid& grid) {
    // Column 0 is repeated at the start of every slice's lines and so is not counted. With 12 data
    // columns the slices are 1-5, 6-10 and 11-12.
    const int columns = grid.columns() - 1;
    for (int first = 1; first <= columns; first += kSliceColumns) {
      const int last = std::min(first + kSliceColumns - 1, columns);
      for (int row = 0; row < grid.rows(); ++row) {
        std::string line = grid.at(row, 0);
        for (int column = first; column <= last; ++column) line += "\t" + grid.at(row, column);
        Line(line);
      }
      // The last slice counts as well: with 10 columns an empty line ends the grid, with 12 the
      // grid ends on a text row.
      if (last - first + 1 == kSliceColumns) Line();
    }
  }

 private:
  std::ostream& stream_;
};

}  // namespace

ReportChoices DefaultReportChoices(bool covariance) {
  ReportChoices choices;
  choices.std = covariance;
  return choices;
}

void WritePcaReport(std::ostream& stream, const ResultDisplay& display,
                    const ReportChoices& choices) {
  ReportWriter out(stream);
  if (choices.information) out.Information(display);
  if (choices.mean) {
    out.Line("[Mean of Coefficients]");
    out.Line();
    out.WholeGrid(display.mean);
    out.Line();
  }
  if (choices.std) {
    out.Line("[Std of Coefficients]");
    out.Line();
    out.WholeGrid(display.std);
    out.Line();
  }
  if (choices.matrix) {
    out.Line("[" + std::string(MatrixCaption(display.covariance)) + "]");
    out.Line();
    out.Slices(display.matrix);
    out.Line();
  }
  if (choices.eigenvalues) {
    out.Line("[Eigenvalue and Proportion]");
    out.Line();
    out.WholeGrid(display.eigenvalues);
    out.Line();
    out.Line("\tTotal Variance :\t" + display.totalVariance);
    out.Line();
  }
  if (choices.eigenvectors) {
    out.Line("[Eigenvectors]");
    out.Line();
    // Unlike the other blocks, this one adds no closing empty line; it ends in one only when the
    // last slice is full.
    out.Slices(display.eigenvectors);
  }
}

}  // namespace tellix
