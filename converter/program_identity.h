// How Harmonex names itself: its application title, captions and about box.
#pragma once

#include "converter/program_icon.h"
#include "ui/about_box.h"

namespace tellix::harmonex {

inline constexpr ProgramIdentity kIdentity = {
    .applicationTitle = "Tellix - Harmonex",
    .name = "Harmonex",
    .aboutCaption = "About Harmonex",
    .aboutProduct = nullptr,
    .lastChange = "Last Update: 2006.12.25",
    .icon = HarmonexIcon,
};

using TAboutBox = ProgramAboutBox<kIdentity>;

}  // namespace tellix::harmonex
