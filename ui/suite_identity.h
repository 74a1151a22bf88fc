// What every program of the suite says of the release it belongs to: the
// start of its window caption and the version line of its about box, both
// made from the project's version (tellix_version.h).
#pragma once

#include <string>

#include "tellix_version.h"

namespace tellix {

// "Tellix 1.3 - ".
inline const std::string kSuiteCaptionPrefix = std::string("Tellix ") + kVersion + " - ";
// "Version: 1.3a": the release's letter after the version.
inline const std::string kSuiteVersionText = std::string("Version: ") + kVersion + "a";

}  // namespace tellix
