/*
 * Saves the variable's earlier value before overwriting it; an empty optional means it was unset,
 * so the destructor removes it.
 */
#include "test_support/scoped_variable.h"

#include <cstdlib>

namespace tellix {

ScopedVariable::ScopedVariable(const std::string& name, const std::string& value) : name_(name) {
  if (const char* saved = std::getenv(name_.c_str())) saved_ = saved;
  setenv(name_.c_str(), value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
  saved_ ? setenv(name_.c_str(), saved_->c_str(), 1) : unsetenv(name_.c_str());
}

}  // namespace tellix
