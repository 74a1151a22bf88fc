// Where the groups of a sample come from: a pattern on the records' data
// names, or a specimen table. A pattern must find a group in every name; a
// table may lack some records, which are then left out of the grouped
// statistics, and may name records the data does not hold.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analysis/object_groups.h"
#include "analysis/specimen_table.h"
#include "formats/status.h"

namespace tellix {

class GroupSource {
 public:
  explicit GroupSource(GroupPattern pattern) : rule_(std::move(pattern)) {}
  explicit GroupSource(SpecimenTable table) : rule_(std::move(table)) {}

  std::optional<std::string> GroupOf(const std::string& name) const;
  // The table, or null for a pattern; the pattern, or null for a table.
  const SpecimenTable* table() const { return std::get_if<SpecimenTable>(&rule_); }
  const GroupPattern* pattern() const { return std::get_if<GroupPattern>(&rule_); }

 private:
  std::variant<GroupPattern, SpecimenTable> rule_;
};

// The groups of the objects that have one.
struct SampleGroups {
  ObjectGroups groups;                  // over the grouped objects, in data order
  std::vector<int> members;             // per grouped object, its index in the names
  std::vector<std::string> ungrouped;   // names the table gives no group, in data order
  std::vector<std::string> unusedRows;  // the table's names that are not in the data

  bool complete() const { return ungrouped.empty(); }
};

// Refused, naming the first name without a group, when a pattern finds
// nothing in a name; and naming the table when it groups no object.
Result<SampleGroups> GroupSample(const std::vector<std::string>& names, const GroupSource& source);

}  // namespace tellix
