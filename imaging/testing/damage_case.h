// For tests: a file made by our own writer, damaged one way, and the status
// the library must answer it with.
#pragma once

#include <string>

namespace tellix {

struct DamageCase {
  const char* damage;
  std::string bytes;
  int status;
};

}  // namespace tellix
