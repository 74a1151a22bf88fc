// How Harmonex names itself: window captions, the application title and
// what the about box says.
#pragma once

#include <string>

#include "ui/suite_identity.h"

namespace tellix::harmonex {

inline constexpr const char* kApplicationTitle = "Tellix - Harmonex";
inline const std::string kMainFormCaption = std::string(kSuiteCaptionPrefix) + "Harmonex";
inline constexpr const char* kAboutCaption = "About Harmonex";
inline constexpr const char* kLastUpdateText = "Last Update: 2006.12.25";

}  // namespace tellix::harmonex
