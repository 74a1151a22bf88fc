// The PCA report: what the result window shows, as a tab-separated text
// file to read or paste into a spreadsheet, in up to six blocks.
#pragma once

#include <ostream>

#include "pca/result_display.h"

namespace tellix {

// Which blocks the report holds, in this order.
struct ReportChoices {
  bool information = true;
  bool mean = true;
  bool std = true;
  bool matrix = false;
  bool eigenvalues = true;
  bool eigenvectors = false;

  bool operator==(const ReportChoices&) const = default;
};

// The ticks the report option dialog opens with: a correlation result has
// no standard deviations to report.
ReportChoices DefaultReportChoices(bool covariance);

// Writes the chosen blocks from the display's texts, lines ending in CR LF.
// The stream's state tells whether writing failed; what was written stays.
void WritePcaReport(std::ostream& stream, const ResultDisplay& display,
                    const ReportChoices& choices);

}  // namespace tellix
