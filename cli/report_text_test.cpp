/*
 * Checks that table cells are padded by characters rather than bytes, first on single cells and
 * then through a whole confusion table.
 */
#include "cli/report_text.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/discriminant_report.h"

namespace tellix {
namespace {

TEST(ReportText, PadsByCharactersNotBytes) {
  const struct {
    const char* text;
    std::size_t width;
    bool right;
    const char* padded;
  } cases[] = {
      {"ab", 4, false, "ab  "},
      {"ab", 4, true, "  ab"},
      {"Müll.", 7, false, "Müll.  "},        // ü is two bytes
      {"a – b", 6, true, " a – b"},          // the dash is three
      {"Blättchen", 3, false, "Blättchen"},  // wider than the column: kept whole
  };
  for (const auto& c : cases) EXPECT_EQ(Padded(c.text, c.width, c.right), c.padded) << c.text;
}

TEST(ReportText, AConfusionTableOfFolderNamesWithAccentsStaysInColumns) {
  // Three records make two groups, in order of first appearance: sorted names would put Sorbus
  // first.
  const ObjectGroups groups = GroupsOfLabels({"Tilia Müll.", "Sorbus – x", "Sorbus – x"});
  Eigen::MatrixXi confusion(2, 2);
  // Rows are the true groups, columns the predicted ones; one of two Sorbus records is right,
  // hence 0.500.
  confusion << 1, 0, 1, 1;
  std::ostringstream out;
  WriteConfusion(out, groups, confusion);
  EXPECT_EQ(out.str(),
            "true \\ predicted  Tilia Müll.  Sorbus – x  right\n"
            "Tilia Müll.                 1           0  1.000\n"
            "Sorbus – x                  1           1  0.500\n");
}

}  // namespace
}  // namespace tellix
