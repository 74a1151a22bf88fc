/*
 * Prints the parts of a discriminant analysis as aligned text, and the posterior probabilities as
 * CSV. The functions keep no state and write to the stream they are given, apart from ChanceText,
 * which returns its phrase for the caller to place. Groups are handled as indices throughout and
 * turned into names through the labels of ObjectGroups, so matrices and labels must share one
 * group order.
 */
#include "cli/discriminant_report.h"

#include <algorithm>
#include <cmath>

#include "cli/report_text.h"
#include "formats/textio/csv.h"
#include "formats/textio/number_format.h"

namespace tellix {

void WriteSampleLine(std::ostream& out, const ObjectGroups& groups, int components) {
  out << groups.group.size() << " objects in " << groups.count()
      << " groups, on the scores PC1 to PC" << components << ":";
  for (int g = 0; g < groups.count(); ++g)
    out << (g ? ", " : " ") << groups.labels[g] << " " << groups.sizes[g];
  out << "\n";
}

// The baseline to hold a success rate against: groups of 12 and 8 objects give 12 / 20, printed as
// 0.600. There must be at least one group, since the largest size is read without a check.
std::string ChanceText(const ObjectGroups& groups) {
  const int largest = *std::max_element(groups.sizes.begin(), groups.sizes.end());
  return "(naming every object after the largest group: " +
         FormatFixed(double(largest) / double(groups.group.size()), 0, 3) + ")";
}

// Rows are true groups and columns predicted ones. The first column is as wide as the longest
// label or the corner text, whichever is wider.
void WriteConfusion(std::ostream& out, const ObjectGroups& groups,
                    const Eigen::MatrixXi& confusion) {
  const auto& labels = groups.labels;
  std::size_t first = TextWidth("true \\ predicted");
  for (const auto& label : labels) first = std::max(first, TextWidth(label));
  std::vector<std::size_t> widths;
  out << Padded("true \\ predicted", first, false);
  for (const auto& label : labels) {
    // At least 5 wide, so counts of up to five digits line up even under a one-letter label. The
    // width is kept for the rows below.
    widths.push_back(std::max<std::size_t>(TextWidth(label), 5));
    out << "  " << Padded(label, widths.back(), true);
  }
  out << "  right\n";
  for (int g = 0; g < groups.count(); ++g) {
    out << Padded(labels[g], first, false);
    for (int h = 0; h < groups.count(); ++h)
      out << "  " << Padded(std::to_string(confusion(g, h)), widths[h], true);
    // The share of the true group named correctly, taken over its row: 9 right and 1 wrong give
    // 0.900.
    out << "  " << FormatFixed(double(confusion(g, g)) / confusion.row(g).sum(), 0, 3) << "\n";
  }
}

void WriteDiscriminantAxes(std::ostream& out, const DiscriminantResult& result) {
  out << "\nDiscriminant axes: share of the between-group variation\n";
  for (std::size_t a = 0; a < result.axisProportions.size(); ++a) {
    const double value = result.axisEigenvalues[a];
    // The canonical correlation follows from the eigenvalue v as sqrt(v / (1 + v)): an eigenvalue
    // of 3 gives sqrt(0.75), printed as 0.8660.
    out << "LD" << a + 1 << "  " << FormatFixed(result.axisProportions[a], 0, 4) << "  (eigenvalue "
        << FormatExponent(value, {0, 4, false, 2}) << ", canonical correlation "
        << FormatFixed(std::sqrt(value / (1 + value)), 0, 4) << ")\n";
  }
}

void WriteManova(std::ostream& out, const ManovaTest& test, std::uint64_t seed) {
  out << "\nMANOVA (the F approximations of R's summary.manova)\n";
  // The widest title is found in a first pass, so that the values of all the statistics start in
  // one column.
  std::size_t width = 0;
  for (ManovaStatistic statistic : kManovaStatistics)
    width = std::max(width, std::string(ManovaStatisticTitle(statistic)).size());
  for (ManovaStatistic statistic : kManovaStatistics) {
    const ManovaApproximation& a = test.Of(statistic);
    out << Padded(ManovaStatisticTitle(statistic), width, false) << "  "
        << FormatFixed(a.value, 0, 4) << ": approximate F(" << Degrees(a.df1) << ", "
        << Degrees(a.df2) << ") = " << FormatFixed(a.f, 0, 3) << ", " << PValue(a.pF) << "\n";
  }
  // Zero permutations means the test was not run, and nothing is said of it.
  if (test.permutations > 0) {
    out << "Permutation test of " << ManovaStatisticTitle(test.permuted) << ": "
        << PValue(test.pPermutation) << " (" << test.permutations
        << " permutations of the groups, seed " << seed;
    // This is the smallest value possible when the observed grouping counts as one of the
    // arrangements: with 999 permutations, 1 / 1000. The note tells the reader that the number of
    // permutations set this limit.
    if (test.pPermutation == 1.0 / (1 + test.permutations)) out << "; no permutation reached it";
    out << ")\n";
  }
}

// Object i is looked up by position in the names, the groups and the classification, so all three
// must list the objects in the same order.
void WritePosteriorTable(std::ostream& out, const std::vector<std::string>& names,
                         const ObjectGroups& groups, const Classification& classification) {
  CsvRow head;
  head.Label("name").Label("group").Label("predicted");
  for (const auto& label : groups.labels) head.Text("P(" + label + ")");
  head.WriteTo(out);
  for (std::size_t i = 0; i < names.size(); ++i) {
    CsvRow row;
    row.Text(names[i]).Text(groups.labels[groups.group[i]]);
    row.Text(groups.labels[classification.predicted[i]]);
    for (int g = 0; g < groups.count(); ++g)
      row.Number(classification.posteriors(static_cast<Eigen::Index>(i), g));
    row.WriteTo(out);
  }
}

}  // namespace tellix
