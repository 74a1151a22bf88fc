// What the commands say of a file that opens but fails to read (a folder, a
// failing disk): one text wherever TextReader::failed or a ReadError result
// is met.
#pragma once

namespace tellix {

inline constexpr const char* kUnreadableFileText = "the file cannot be read";

}  // namespace tellix
