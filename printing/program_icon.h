// Pagette's icon, drawn rather than loaded: a page with three outlines laid
// over one another, as its overlapped cells show them.
#pragma once

#include <QIcon>

namespace tellix::pagette {

QIcon PagetteIcon();

}  // namespace tellix::pagette
