// One analysis as the PCA library runs it: skip the NEF file's header lines,
// stream every record through the statistics, decompose the covariance or
// correlation matrix and write the result file, which appears only when it
// is complete.
#pragma once

#include "pca/pca_request.h"
#include "pca/pca_status.h"

namespace tellix {

PcaStatus RunAnalysis(const PcaRequest& request);

}  // namespace tellix
