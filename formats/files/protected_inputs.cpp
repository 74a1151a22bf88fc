#include "formats/files/protected_inputs.h"

#include <sys/stat.h>

#include <algorithm>
#include <mutex>

namespace tellix {
namespace {

using Identity = std::pair<dev_t, ino_t>;

// Every protection of the process; batches write their outputs on many
// threads at once.
struct Registry {
  std::mutex mutex;
  std::vector<Identity> files;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void Register(const Identity& file) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  registry.files.push_back(file);
}

void Unregister(const Identity& file) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  const auto found = std::find(registry.files.begin(), registry.files.end(), file);
  if (found != registry.files.end()) registry.files.erase(found);
}

}  // namespace

ProtectedInputs::~ProtectedInputs() {
  for (const Identity& file : files_) Unregister(file);
}

ProtectedInputs::ProtectedInputs(const ProtectedInputs& other) : files_(other.files_) {
  for (const Identity& file : files_) Register(file);
}

ProtectedInputs& ProtectedInputs::operator=(const ProtectedInputs& other) {
  if (this == &other) return *this;
  for (const Identity& file : other.files_) Register(file);
  for (const Identity& file : files_) Unregister(file);
  files_ = other.files_;
  return *this;
}

// Only a regular file can be replaced: reading a terminal or a FIFO while
// writing another name of it harms nothing.
void ProtectedInputs::Add(const std::filesystem::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  files_.emplace_back(info.st_dev, info.st_ino);
  Register(files_.back());
}

bool IsProtectedInput(const std::filesystem::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  return std::find(registry.files.begin(), registry.files.end(),
                   Identity{info.st_dev, info.st_ino}) != registry.files.end();
}

}  // namespace tellix
