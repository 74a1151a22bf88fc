// What the batch commands say of a chain code record they cannot convert,
// naming the line where the reader found the fault.
#pragma once

#include <cstdint>

#include "formats/chain_record.h"
#include "formats/status.h"

namespace tellix {

// For the batch commands, which name the place: why a record read with
// `result` cannot be converted, the reader standing at `line` after it.
// A record cut short by the end of the data or holding a code outside 0 ...
// 7 is named by its line ("line 12: expected the terminator -1, not the end
// of the file"); a record too long or empty by the converter's own texts.
// Success for a whole record of directions.
Status ChainRecordProblem(ChainReadResult result, const ChainRecord& record, std::int64_t line);

}  // namespace tellix
