// The font of the viewer windows: Tahoma at 11 pixels (8 points), or the
// desktop's sans font at that height where Tahoma is not installed.
#pragma once

#include <QFont>

namespace tellix {

QFont ViewerFont();

}  // namespace tellix
