// What Pagette calls itself: its application title, window caption and the
// lines of its about box.
#pragma once

#include <QString>

#include "ui/suite_identity.h"

namespace tellix::pagette {

inline constexpr const char* kApplicationTitle = "Tellix - Pagette 1.1";
inline constexpr const char* kProgramName = "Pagette";
inline constexpr const char* kAboutCaption = "About Pagette";
inline constexpr const char* kLastModifiedText = "Last Modified: 2006.12.23";

inline QString MainFormCaption() {
  return QString::fromLatin1(kSuiteCaptionPrefix) + QString::fromLatin1(kProgramName);
}

}  // namespace tellix::pagette
