// For tests: an environment variable set for the life of the object and put
// back as it was (or removed again) after it, so that a test can point the
// programs' temporary folder (TEMP) at a folder it watches.
//
//   const ScopedVariable temp("TEMP", folder_.Path("temp").string());
#pragma once

#include <optional>
#include <string>

namespace tellix {

class ScopedVariable {
 public:
  ScopedVariable(const std::string& name, const std::string& value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

}  // namespace tellix
