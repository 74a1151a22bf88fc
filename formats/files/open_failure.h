// Why a file cannot be opened for reading, in the system's words ("No such
// file or directory", "Permission denied", "Is a directory"), for the
// messages that add the cause to a program's own text.
#pragma once

#include <filesystem>
#include <string>

namespace tellix {

// Empty when the file opens for reading.
std::string OpenFailureReason(const std::filesystem::path& path);

}  // namespace tellix
