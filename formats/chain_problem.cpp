/*
 * Maps a read result to a Status by one switch; the line named comes from the record for a stray
 * code and from the reader for a cut.
 */
#include "formats/chain_problem.h"

#include <string>

#include "formats/chain_messages.h"
#include "formats/textio/read_failure.h"

namespace tellix {

Status ChainRecordProblem(ChainReadResult result, const ChainRecord& record, TextReader& reader) {
  constexpr const char* kAtTheEnd = ", not the end of the file";
  switch (result) {
    case ChainReadResult::RecordRead:
      // The record kept this line while it was read, since the reader now stands past the
      // terminator and its own line may be a later one.
      if (record.strayCodeLine == 0) return Status();
      return Status::Expected(record.strayCodeLine,
                              "a chain code 0 ... " + std::to_string(kLastDirection) +
                                  " or the terminator -1, not " + record.strayToken);
    case ChainReadResult::MissingInfo:
      return Status::Expected(
          reader.Line(), std::string("SX, SY, Area/Pixels and Area after the name") + kAtTheEnd);
    case ChainReadResult::MissingTerminator:
      return Status::Expected(reader.Line(),
                              std::string("the terminator -1 of the chain") + kAtTheEnd);
    case ChainReadResult::EmptyChain:
      return Status(StatusCode::Damaged, EmptyChainText(record.name));
    case ChainReadResult::TooLong:
      return Status(StatusCode::Damaged, kChainTooLongText);
    case ChainReadResult::ReadError:
      return Status(StatusCode::CannotRead, kUnreadableFileText);
    // The end of the data is no fault, so it leaves the switch for the success below.
    case ChainReadResult::EndOfData:
      break;
  }
  return Status();
}

}  // namespace tellix
