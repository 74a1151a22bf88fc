// Stepplo's part of the viewer frame: chain code (.chc) files have no header,
// and each record's chain is walked into one point per code.
#pragma once

#include "viewers/viewer_program.h"

namespace tellix {

class ChainViewer : public ViewerProgram {
 public:
  ViewerNames names() const override;
  void ReadHeader(TextReader&) override {}

  // A chain with a 10,000th code is refused; the reader then stands after
  // that record's terminator, so the next read gives the next record. A chain
  // with no code is shown with no points.
  ViewerRecord ReadRecord(TextReader& reader) override;
};

}  // namespace tellix
