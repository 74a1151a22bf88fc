/*
 * Turns a request into a temporary file, passes that file's path to the library call and notes in
 * a RequestRun how each step went.
 */
#include "pca/request_run.h"

#include <filesystem>
#include <fstream>

#include "formats/files/private_folder.h"
#include "formats/files/temporary_file.h"
#include "pca/tavoro.h"

namespace tellix {

namespace fs = std::filesystem;

RequestRun RunPcaRequest(const PcaRequest& request) {
  RequestRun run;
  const std::string stem = fs::path(request.resultPath).stem().string();
  TemporaryFile file(TemporaryFolder(), "~" + stem + ".");
  if (!file.ok()) return run;
  {
    std::ofstream text(file.path(), std::ios::binary);
    WritePcaRequest(text, request);
    // Closing flushes the buffer, so the state tested next covers that last write too.
    text.close();
    run.requestWritten = static_cast<bool>(text);
  }
  if (run.requestWritten) run.status = static_cast<PcaStatus>(Tavoro(file.path().c_str()));
  run.requestRemoved = file.Remove().ok();
  return run;
}

}  // namespace tellix
