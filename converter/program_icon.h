// Harmonex's icon, drawn rather than loaded: an outline and its
// reconstruction on black, as the displays show them.
#pragma once

#include <QIcon>

namespace tellix::harmonex {

QIcon HarmonexIcon();

}  // namespace tellix::harmonex
