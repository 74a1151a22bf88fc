/*
 * Reads one chain record per call and translates the result for the viewer frame: points to draw,
 * a refusal with its message, or nothing read.
 */
#include "viewers/chain_viewer.h"

#include "formats/chain_record.h"
#include "viewers/chain_points.h"

namespace tellix {

ViewerNames ChainViewer::names() const {
  return {"Stepplo", "CHain Code file(s)|*.chc|All file(s)|*.*"};
}

ViewerRecord ChainViewer::ReadRecord(TextReader& reader) {
  ChainRecord record;
  switch (ReadChainRecord(reader, record)) {
    case ChainReadResult::RecordRead:
    // An empty chain shares the normal path, since ChainToPoints gives no points for no codes.
    case ChainReadResult::EmptyChain:
      return ViewerRecord::Shown(std::move(record.name), ChainToPoints(record.codes));
    case ChainReadResult::EndOfData:
    case ChainReadResult::ReadError:  // the frame tells a failed file from its end
      break;
    case ChainReadResult::MissingInfo:
      return ViewerRecord::Refused(std::move(record.name), kMissingInfoMessage);
    case ChainReadResult::MissingTerminator:
      return ViewerRecord::Refused(std::move(record.name), kMissingTerminatorMessage);
    case ChainReadResult::TooLong:
      return ViewerRecord::Refused(std::move(record.name), kChainTooLongMessage);
  }
  // Reached by the cases that break: a read error carries the end message too, so the caller must
  // check reader.failed() first.
  return ViewerRecord::NotRead(kEndOfDataMessage);
}

}  // namespace tellix
