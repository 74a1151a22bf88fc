// The captions of the messages every program shows about its files and
// their data, one definition each.
#pragma once

namespace tellix {

// A file cannot be opened, read or written.
inline constexpr const char* kFileErrorCaption = "File Error";
// A record of a file cannot be taken as it stands.
inline constexpr const char* kDataFormatErrorCaption = "Data Format Error";

}  // namespace tellix
