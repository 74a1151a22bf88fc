// One analysis through the PCA library: the request file is a temporary
// file in the temporary folder, without a name where the file system allows
// it (else "~<result name>.XXXXXX", removed after the call and when the
// process is interrupted), so it never replaces or leaves behind a file of
// the user's, even when the process is killed.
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
