// How Rimtrace names itself: its application title, captions and about box.
#pragma once

#include "ui/about_box.h"

namespace tellix::rimtrace {

inline constexpr ProgramIdentity kIdentity = {
    .applicationTitle = "Tellix - Rimtrace",
    .name = "Rimtrace",
    .aboutCaption = "About Rimtrace",
    .aboutProduct = "Tellix ver.%1 - Rimtrace",
    .lastChange = "Last modified: 2006.12.24",
    .icon = StyleIcon<QStyle::SP_FileDialogContentsView>,
    .aboutLineWidth = 210,
};

using TfmAboutBox = ProgramAboutBox<kIdentity>;

}  // namespace tellix::rimtrace
