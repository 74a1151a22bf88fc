// One analysis through the PCA library: the request file goes into a fresh
// private folder as "~<result name>.tmp", so it never replaces or leaves
// behind a file of the user's, and is removed with the folder after the
// call.
#pragma once

#include "pca/pca_request.h"
#include "pca/pca_status.h"

namespace tellix {

struct RequestRun {
  // What the library returned; Failed when the request could not be made.
  PcaStatus status = PcaStatus::Failed;
  bool requestWritten = false;
  // False when the request file could not be deleted after the call.
  bool requestRemoved = true;
};

// The paths must be WritablePath. Blocks until the library returns.
RequestRun RunPcaRequest(const PcaRequest& request);

}  // namespace tellix
