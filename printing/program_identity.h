// How Pagette names itself: its application title, captions and about box.
#pragma once

#include "printing/program_icon.h"
#include "ui/about_box.h"

namespace tellix::pagette {

inline constexpr ProgramIdentity kIdentity = {
    .applicationTitle = "Tellix - Pagette 1.1",
    .name = "Pagette",
    .aboutCaption = "About Pagette",
    .aboutProduct = nullptr,
    .lastChange = "Last Modified: 2006.12.23",
    .icon = PagetteIcon,
    .aboutCentred = true,
};

using TAboutBox = ProgramAboutBox<kIdentity>;

}  // namespace tellix::pagette
