// What every program of the suite says of the release it belongs to: the
// start of its window caption and the version line of its about box.
#pragma once

namespace tellix {

inline constexpr const char* kSuiteCaptionPrefix = "Tellix 1.3 - ";
inline constexpr const char* kSuiteVersionText = "Version: 1.3a";

}  // namespace tellix
