/*
 * Turns one C call into an analysis: the path leads to a request, the request to a run, and the
 * outcome goes back as a plain number.
 */
#include "pca/tavoro.h"

#include <fstream>

#include "formats/exports/export_guard.h"
#include "pca/pca_request.h"
#include "pca/pca_run.h"

namespace tellix {
namespace {

// The analysis reports memory running out as its own status; the process
// goes on.
constexpr ExportGuard<std::int32_t> kGuard{OutOfMemory::ReturnResult,
                                           static_cast<std::int32_t>(PcaStatus::OutOfMemory)};

// A file that cannot be opened and one that does not parse give the same status.
PcaStatus Analyse(const char* requestPath) {
  std::ifstream file(requestPath, std::ios::binary);
  if (!file) return PcaStatus::BadRequest;
  const auto request = ReadPcaRequest(file);
  if (!request) return PcaStatus::BadRequest;
  return RunAnalysis(*request);
}

}  // namespace
}  // namespace tellix

int32_t Tavoro(const char* requestPath) {
  using namespace tellix;
  return kGuard(
      [&] {
        // A null path is answered here, because std::ifstream must not be given one.
        return static_cast<std::int32_t>(requestPath ? Analyse(requestPath)
                                                     : PcaStatus::BadRequest);
      },
      static_cast<std::int32_t>(PcaStatus::Failed));
}
