/*
 * Turns a private folder's failed ok() check into an exception at construction.
 */
#include "test_support/temp_folder.h"

#include <stdexcept>

namespace tellix {

TempFolder::TempFolder(const std::string& prefix) : folder_(prefix) {
  if (!folder_.ok()) throw std::runtime_error("cannot create a temporary folder " + prefix);
}

}  // namespace tellix
