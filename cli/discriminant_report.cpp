#include "cli/discriminant_report.h"

#include <algorithm>
#include <cmath>

#include "formats/textio/csv.h"
#include "formats/textio/number_format.h"

namespace tellix {
namespace {

// "p = " and a p-value as peers print it: four decimals, small ones in
// exponent form, and those beyond the double range as a bound.
std::string PValue(double p) {
  if (p >= 1e-4) return "p = " + FormatFixed(p, 0, 4);
  if (p < 1e-300) return "p < 1e-300";
  return "p = " + FormatExponent(p, {0, 2, false, 2});
}

std::string Padded(const std::string& text, std::size_t width, bool right) {
  if (text.size() >= width) return text;
  const std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

void WriteConfusion(std::ostream& out, const DiscriminantReport& r) {
  const auto& labels = r.groups.labels;
  std::size_t first = std::string("true \\ predicted").size();
  for (const auto& label : labels) first = std::max(first, label.size());
  std::vector<std::size_t> widths;
  out << Padded("true \\ predicted", first, false);
  for (const auto& label : labels) {
    widths.push_back(std::max<std::size_t>(label.size(), 5));
    out << "  " << Padded(label, widths.back(), true);
  }
  out << "  right\n";
  for (int g = 0; g < r.groups.count(); ++g) {
    out << Padded(labels[g], first, false);
    for (int h = 0; h < r.groups.count(); ++h)
      out << "  " << Padded(std::to_string(r.result.confusion(g, h)), widths[h], true);
    out << "  " << FormatFixed(double(r.result.confusion(g, g)) / r.groups.sizes[g], 0, 3) << "\n";
  }
}

}  // namespace

void WriteDiscriminantReport(std::ostream& out, const DiscriminantReport& r) {
  const int n = r.scores.objects();
  const int largest = *std::max_element(r.groups.sizes.begin(), r.groups.sizes.end());
  out << n << " objects in " << r.groups.count() << " groups, on the scores PC1 to PC"
      << r.components << ":";
  for (int g = 0; g < r.groups.count(); ++g)
    out << (g ? ", " : " ") << r.groups.labels[g] << " " << r.groups.sizes[g];
  out << "\n\nLeave-one-out classification: " << r.result.confusion.trace() << " of " << n
      << " right, accuracy " << FormatFixed(r.result.accuracy, 0, 3)
      << " (naming every object after the "
      << "largest group: " << FormatFixed(double(largest) / n, 0, 3) << ")\n";
  WriteConfusion(out, r);

  out << "\nDiscriminant axes: share of the between-group variation\n";
  for (std::size_t a = 0; a < r.result.axisProportions.size(); ++a) {
    const double value = r.result.axisEigenvalues[a];
    out << "LD" << a + 1 << "  " << FormatFixed(r.result.axisProportions[a], 0, 4)
        << "  (eigenvalue " << FormatExponent(value, {0, 4, false, 2}) << ", canonical correlation "
        << FormatFixed(std::sqrt(value / (1 + value)), 0, 4) << ")\n";
  }

  const PillaiResult& t = r.test;
  out << "\nMANOVA, Pillai's trace " << FormatFixed(t.trace, 0, 4) << ": approximate F("
      << FormatFixed(t.df1, 0, 0) << ", " << FormatFixed(t.df2, 0, 0)
      << ") = " << FormatFixed(t.f, 0, 3) << ", " << PValue(t.pF) << "\n";
  if (t.permutations > 0) {
    out << "Permutation test: " << PValue(t.pPermutation) << " (" << t.permutations
        << " permutations of the groups, seed " << r.seed;
    if (t.pPermutation == 1.0 / (1 + t.permutations)) out << "; no permutation reached it";
    out << ")\n";
  }
}

void WritePosteriorTable(std::ostream& out, const DiscriminantReport& r) {
  CsvRow head;
  head.Label("name").Label("group").Label("predicted");
  for (const auto& label : r.groups.labels) head.Text("P(" + label + ")");
  head.WriteTo(out);
  for (int i = 0; i < r.scores.objects(); ++i) {
    CsvRow row;
    row.Text(r.scores.names[i]).Text(r.groups.labels[r.groups.group[i]]);
    row.Text(r.groups.labels[r.result.predicted[i]]);
    for (int g = 0; g < r.groups.count(); ++g) row.Number(r.result.posteriors(i, g));
    row.WriteTo(out);
  }
}

}  // namespace tellix
