// How Tavoro names itself: its application title, captions and about box.
#pragma once

#include "ui/about_box.h"

namespace tellix::tavoro {

inline constexpr ProgramIdentity kIdentity = {
    .applicationTitle = "Tellix - Tavoro 1.2",
    .name = "Tavoro",
    .aboutCaption = "Version Information",
    .aboutProduct = nullptr,
    .lastChange = "Last Modified: 2006.12.23",
    .icon = StyleIcon<QStyle::SP_FileDialogDetailedView>,
};

using TAboutBox = ProgramAboutBox<kIdentity>;

}  // namespace tellix::tavoro
