// How Harmonex names itself: window captions, the application title and
// what the about box says.
#pragma once

namespace tellix {

inline constexpr const char* kApplicationTitle = "Tellix - Harmonex";
inline constexpr const char* kMainFormCaption = "Tellix 1.3 - Harmonex";
inline constexpr const char* kAboutCaption = "About Harmonex";
inline constexpr const char* kVersionText = "Version: 1.3a";
inline constexpr const char* kLastUpdateText = "Last Update: 2006.12.25";

}  // namespace tellix
