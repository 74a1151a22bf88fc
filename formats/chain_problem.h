// What the batch commands say of a chain code record they cannot convert,
// naming the line where the reader found the fault.
#pragma once

#include "formats/chain_record.h"
#include "formats/status.h"

namespace tellix {

// For the batch commands, which name the place: why a record read with
// `result` by `reader`, which stands after it, cannot be converted. A record
// cut short by the end of the data or holding a code token that is not a
// direction 0 ... 7 is named by its line ("line 12: expected the terminator
// -1, not the end of the file"); a record too long or empty by the
// converter's own texts. Success for a whole record of directions; the
// reader counts its lines only for a message that names one.
Status ChainRecordProblem(ChainReadResult result, const ChainRecord& record, TextReader& reader);

}  // namespace tellix
