#include "pca/request_run.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "formats/files/private_folder.h"
#include "pca/tavoro.h"

namespace tellix {

namespace fs = std::filesystem;

RequestRun RunPcaRequest(const PcaRequest& request) {
  RequestRun run;
  PrivateFolder folder("tellix_pca_");
  if (!folder.ok()) return run;
  const fs::path requestPath =
      folder.path() /
      std::string("~").append(fs::path(request.resultPath).stem().string()).append(".tmp");
  {
    std::ofstream file(requestPath, std::ios::binary);
    WritePcaRequest(file, request);
    file.close();
    run.requestWritten = static_cast<bool>(file);
  }
  if (run.requestWritten) run.status = static_cast<PcaStatus>(Tavoro(requestPath.c_str()));
  std::error_code error;
  run.requestRemoved = fs::remove(requestPath, error) || !fs::exists(requestPath, error);
  return run;
}

}  // namespace tellix
