// A table of specimens, as morphometrics packages take one beside the
// outlines: a header row, then one row per record whose first field is the
// record's data name (the name a .chc or .nef record carries) and whose
// other fields are factors (species, site, sex). One factor groups the
// records.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formats/status.h"

namespace tellix {

class SpecimenTable {
 public:
  // Reads the CSV file `path` and groups by the column headed `factor`, by
  // default the second. Fails, naming the file and the line, when it cannot
  // be read, has no factor column or none of that name (Refused), or names
  // a record twice or not at all (Damaged). Rows shorter than the header
  // leave their last factors empty.
  static Result<SpecimenTable> Read(const std::filesystem::path& path,
                                    const std::optional<std::string>& factor);

  // The record's value of the factor; empty when no row names it or its
  // cell is empty.
  std::optional<std::string> GroupOf(const std::string& name) const;

  const std::filesystem::path& path() const { return path_; }
  const std::string& factor() const { return factor_; }
  // The records the rows name, in the table's order.
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::filesystem::path path_;
  std::string factor_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, std::string> groups_;
};

// Writes a table of that form with one factor column: the header "name" and
// `factor` (a plain word), then a row per record and its value.
void WriteSpecimenTable(std::ostream& out, const std::string& factor,
                        const std::vector<std::pair<std::string, std::string>>& rows);

}  // namespace tellix
