/*
 * Writes the results of tests between pairs of groups in two forms, a text table with aligned
 * columns and a CSV table. Both go through the pairs in the order given and look up the labels by
 * the pair's two indices, so the pairs and the groups must come from the same grouping. A pair
 * without a test still gets its line, with the refusal in place of the numbers.
 */
#include "cli/pairwise_report.h"

#include <algorithm>

#include "cli/report_text.h"
#include "formats/textio/csv.h"
#include "formats/textio/number_format.h"

namespace tellix {

void WritePairwiseTable(std::ostream& out, const std::vector<PairTest>& pairs,
                        const ObjectGroups& groups, ManovaStatistic statistic, int permutations,
                        std::uint64_t seed) {
  out << "\nPairwise tests by " << ManovaStatisticTitle(statistic) << ", " << permutations
      << " permutations of each pair's objects (seed " << seed
      << "), p adjusted over the pairs tested\n";
  // The first column is as wide as its longest entry and never narrower than its heading, so all
  // pairs are measured before the first row goes out.
  std::size_t width = std::string("pair").size();
  for (const PairTest& pair : pairs)
    width =
        std::max(width, TextWidth(groups.labels[pair.first] + " vs " + groups.labels[pair.second]));
  out << Padded("pair", width, false) << "   value  p (F)     p (perm.)  Holm      Bonferroni\n";
  for (const PairTest& pair : pairs) {
    out << Padded(groups.labels[pair.first] + " vs " + groups.labels[pair.second], width, false);
    if (!pair.test) {
      out << "  not tested: " << pair.refusal << "\n";
      continue;
    }
    out << "  " << Padded(FormatFixed(pair.test->Of(statistic).value, 0, 4), 6, true) << "  "
        << Padded(PNumber(pair.test->Of(statistic).pF), 8, false) << "  "
        << Padded(PNumber(pair.test->pPermutation), 9, false) << "  "
        << Padded(PNumber(pair.pHolm), 8, false) << "  " << PNumber(pair.pBonferroni) << "\n";
  }
}

void WritePairwiseCsv(std::ostream& out, const std::vector<PairTest>& pairs,
                      const ObjectGroups& groups, ManovaStatistic statistic) {
  CsvRow head;
  for (const char* label : {"first", "second", "objects", "statistic", "value", "F", "df1", "df2",
                            "p_F", "p_permutation", "p_holm", "p_bonferroni"})
    head.Label(label);
  head.WriteTo(out);
  for (const PairTest& pair : pairs) {
    CsvRow row;
    row.Text(groups.labels[pair.first]).Text(groups.labels[pair.second]);
    row.Count(groups.sizes[pair.first] + groups.sizes[pair.second]);
    row.Label(ManovaStatisticName(statistic));
    if (!pair.test) {
      row.Text("not tested: " + pair.refusal);
      // The reason takes the value column, the fifth of twelve, so seven empty cells keep the row
      // as long as the heading.
      for (int empty = 0; empty < 7; ++empty) row.Label("");
    } else {
      const ManovaApproximation& a = pair.test->Of(statistic);
      row.Number(a.value).Number(a.f).Number(a.df1).Number(a.df2).Number(a.pF);
      row.Number(pair.test->pPermutation).Number(pair.pHolm).Number(pair.pBonferroni);
    }
    row.WriteTo(out);
  }
}

}  // namespace tellix
