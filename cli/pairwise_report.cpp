#include "cli/pairwise_report.h"

#include <algorithm>

#include "cli/report_text.h"
#include "formats/textio/line_end.h"
#include "formats/textio/number_format.h"

namespace tellix {

void WritePairwiseTable(std::ostream& out, const std::vector<PairTest>& pairs,
                        const ObjectGroups& groups, ManovaStatistic statistic, int permutations,
                        std::uint64_t seed) {
  out << "\nPairwise tests by " << ManovaStatisticTitle(statistic) << ", " << permutations
      << " permutations of each pair's objects (seed " << seed
      << "), p adjusted over the pairs tested\n";
  std::size_t width = std::string("pair").size();
  for (const PairTest& pair : pairs)
    width = std::max(width, groups.labels[pair.first].size() + groups.labels[pair.second].size() + 4);
  out << Padded("pair", width, false) << "   value  p (F)     p (perm.)  Holm      Bonferroni\n";
  for (const PairTest& pair : pairs) {
    out << Padded(groups.labels[pair.first] + " vs " + groups.labels[pair.second], width, false);
    if (!pair.test) {
      out << "  not tested: " << pair.refusal << "\n";
      continue;
    }
    out << "  " << Padded(Fixed(pair.test->Of(statistic).value, 4), 6, true) << "  "
        << Padded(PNumber(pair.test->Of(statistic).pF), 8, false) << "  "
        << Padded(PNumber(pair.test->pPermutation), 9, false) << "  "
        << Padded(PNumber(pair.pHolm), 8, false) << "  " << PNumber(pair.pBonferroni) << "\n";
  }
}

void WritePairwiseCsv(std::ostream& out, const std::vector<PairTest>& pairs,
                      const ObjectGroups& groups, ManovaStatistic statistic) {
  out << "first,second,objects,statistic,value,F,df1,df2,p_F,p_permutation,p_holm,p_bonferroni"
      << kLineEnd;
  for (const PairTest& pair : pairs) {
    out << CsvField(groups.labels[pair.first]) << "," << CsvField(groups.labels[pair.second]) << ","
        << groups.sizes[pair.first] + groups.sizes[pair.second] << ","
        << ManovaStatisticName(statistic) << ",";
    if (!pair.test) {
      out << CsvField("not tested: " + pair.refusal) << ",,,,,,," << kLineEnd;
      continue;
    }
    const ManovaApproximation& a = pair.test->Of(statistic);
    out << FormatShortest(a.value) << "," << FormatShortest(a.f) << "," << FormatShortest(a.df1)
        << "," << FormatShortest(a.df2) << "," << FormatShortest(a.pF) << ","
        << FormatShortest(pair.test->pPermutation) << "," << FormatShortest(pair.pHolm) << ","
        << FormatShortest(pair.pBonferroni) << kLineEnd;
  }
}

}  // namespace tellix
