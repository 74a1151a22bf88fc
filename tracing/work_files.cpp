#include "tracing/work_files.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace tellix {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderPrefix = "rimtrace_";

// The process id a work folder's name carries ("rimtrace_<pid>_XXXXXX"),
// or 0.
pid_t OwnerOf(const std::string& name) {
  const std::string prefix = kFolderPrefix;
  if (name.rfind(prefix, 0) != 0) return 0;
  pid_t pid = 0;
  std::size_t at = prefix.size();
  for (; at < name.size() && name[at] >= '0' && name[at] <= '9' && pid < 1'000'000'000; ++at)
    pid = pid * 10 + (name[at] - '0');
  return at < name.size() && name[at] == '_' ? pid : 0;
}

// A process killed outright leaves its work folder; the first work files of
// a process remove the folders of this user's processes that are gone.
void RemoveFoldersOfEndedProcesses() {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(TemporaryFolder(), error)) {
    const pid_t owner = OwnerOf(entry.path().filename().string());
    struct stat info {};
    if (owner <= 0 || lstat(entry.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != getuid() || kill(owner, 0) == 0 || errno != ESRCH)
      continue;
    std::error_code ignored;
    fs::remove_all(entry.path(), ignored);
  }
}

std::string FolderPrefix() {
  static std::once_flag cleaned;
  std::call_once(cleaned, RemoveFoldersOfEndedProcesses);
  return kFolderPrefix + std::to_string(getpid()) + "_";
}

}  // namespace

WorkFiles::WorkFiles()
    : folder_(FolderPrefix()),
      removal_(folder_.path()),
      work1Bmp_((folder_.path() / "~work1.bmp").string()),
      work2Bmp_((folder_.path() / "~work2.bmp").string()),
      base_((folder_.path() / "~work1").string()),
      tempChc_((folder_.path() / "~temp.chc").string()) {}

}  // namespace tellix
