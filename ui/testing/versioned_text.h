// For tests of captions and about boxes: a text of theirs with %1 for the
// suite's version, which comes from the build's one place (project()).
//
//   EXPECT_EQ(form.windowTitle(), VersionedText("Tellix %1 - Harmonex"));
#pragma once

#include <QString>

#include "tellix_version.h"

namespace tellix {

inline QString VersionedText(const char* text) {
  return QString::fromLatin1(text).arg(QString::fromLatin1(kVersion));
}

}  // namespace tellix
