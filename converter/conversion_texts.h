// What a conversion says about its files, in the converter's message boxes
// and on the command line alike.
#pragma once

namespace tellix {

inline constexpr const char* kCantOpenChcText = "Can't open CHC file! Please retry.";
inline constexpr const char* kCantOpenNefText = "Can't open NEF file! Please retry.";

}  // namespace tellix
