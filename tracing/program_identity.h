// How Rimtrace names itself: window captions, the application title and
// what the about box says.
#pragma once

#include <string>

#include "ui/suite_identity.h"

namespace tellix::rimtrace {

inline constexpr const char* kApplicationTitle = "Tellix - Rimtrace";
inline const std::string kMainFormCaption = std::string(kSuiteCaptionPrefix) + "Rimtrace";
inline constexpr const char* kAboutCaption = "About Rimtrace";
inline constexpr const char* kAboutProductText = "Tellix ver.1.3 - Rimtrace";
inline constexpr const char* kLastModifiedText = "Last modified: 2006.12.24";

}  // namespace tellix::rimtrace
