// Which pixel of an object its outline starts at, chosen by the scan
// direction argument that the labeling and the tracer share.
#pragma once

#include <cstdint>

namespace tellix {

enum class ScanRule {
  TopRow,      // the leftmost pixel of the object's topmost row
  LeftColumn,  // the topmost pixel of the object's leftmost column
};

// 0 selects the top-row rule, any other value the left-column rule.
inline ScanRule ScanRuleOf(std::int32_t scanDirection) {
  return scanDirection == 0 ? ScanRule::TopRow : ScanRule::LeftColumn;
}

}  // namespace tellix
