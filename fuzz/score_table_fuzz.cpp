// The score (.pcs) file as the shape statistics commands read it back. A
// table read is written again by the score file's writer; what that gives
// reads back to the same names, and its numbers to themselves as written
// (the writer keeps seven digits), so a second writing is the first.
#include <cmath>
#include <limits>
#include <sstream>

#include "analysis/score_table.h"
#include "formats/textio/line_end.h"
#include "fuzz/fuzz_input.h"
#include "scores/score_file.h"

namespace {

using namespace tellix;

std::string Written(const ScoreTable& table) {
  std::ostringstream out;
  if (table.kind == ScoreKind::Standardised) out << kStandardisedScoresLine << kLineEnd;
  WriteScoreHeader(out, table.components);
  for (int i = 0; i < table.objects(); ++i) {
    WriteScoreName(out, table.names[i]);
    const auto first = table.scores.begin() + static_cast<std::ptrdiff_t>(i) * table.components;
    WriteScoreValues(out, std::vector<double>(first, first + table.components), table.components);
  }
  return out.str();
}

Result<ScoreTable> Read(const std::string& text) {
  std::istringstream in(text);
  auto table = ReadScoreTable(in);
  fuzz::Check(table.ok() || !table.status().message().empty(),
              "a table is read, or a failure told");
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto table = Read(fuzz::Text(data, size));
  if (!table) return 0;
  fuzz::Check(table->components > 0, "a score file has a component");
  fuzz::Check(
      table->scores.size() == static_cast<std::size_t>(table->objects()) * table->components,
      "every object has a score of each component");
  for (const double score : table->scores) fuzz::Check(std::isfinite(score), "scores are finite");

  const std::string written = Written(*table);
  const auto again = Read(written);
  fuzz::Check(again.ok(), "a table written again reads back");
  fuzz::Check(again->kind == table->kind && again->components == table->components &&
                  again->names == table->names,
              "a table written again has its kind, components and names");
  for (std::size_t i = 0; i < table->scores.size(); ++i)
    fuzz::Check(std::fabs(again->scores[i] - table->scores[i]) <=
                    5e-7 * std::fabs(table->scores[i]) + std::numeric_limits<double>::denorm_min(),
                "a score written again keeps seven digits");
  fuzz::Check(Written(*again) == written, "a table written twice is written the same");
  return 0;
}
