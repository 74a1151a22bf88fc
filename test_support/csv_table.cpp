/*
 * Splits CSV text in one pass, adding each character to the last field of the last row and
 * tracking whether it is inside quotes.
 */
#include "test_support/csv_table.h"

#include "test_support/whole_file.h"

namespace tellix {

std::vector<std::vector<std::string>> ReadCsvTable(const std::filesystem::path& path) {
  const std::string text = ReadWholeFile(path);
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool pair = i + 1 < text.size();
    // Tested before the lone quote, which would end the quoted part.
    if (quoted && c == '"' && pair && text[i + 1] == '"') {
      rows.back().back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      rows.back().emplace_back();
    } else if (!quoted && c == '\r' && pair && text[i + 1] == '\n') {
      rows.emplace_back(1);
      ++i;
    } else {
      rows.back().back() += c;
    }
  }
  // A final CR LF has already opened a row.
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

}  // namespace tellix
