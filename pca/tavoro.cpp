#include "pca/tavoro.h"

#include <fstream>
#include <new>

#include "pca/pca_request.h"
#include "pca/pca_run.h"

namespace tellix {
namespace {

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
  using tellix::PcaStatus;
  PcaStatus status = PcaStatus::Failed;
  try {
    status = requestPath ? tellix::Analyse(requestPath) : PcaStatus::BadRequest;
  } catch (const std::bad_alloc&) {
    status = PcaStatus::OutOfMemory;
  } catch (...) {
    status = PcaStatus::Failed;
  }
  return static_cast<int32_t>(status);
}
