// The suite's own icons: simple SVG drawings made for its commands, shared
// by every program's toolbar and buttons. Where the desktop's icon theme has
// an icon of the same meaning (document-open, document-print, ...) that one
// is taken, so the programs look at home; the disabled look of either is the
// style's, faded. Needs the application object.
#pragma once

#include <QIcon>

namespace tellix {

enum class SuiteIcon {
  Open,
  OpenResult,
  Close,
  Save,
  Print,
  PrintSetup,
  Options,
  Redraw,
  Previous,
  Next,
  Pca,
  Scores,
  Contours,
  Viewer,
  Report,
  Information,
  ImageBefore,
  ImageAfter,
  ZoomIn,
  ZoomOut,
  ZoomOriginal,
  Discard,
  TurnRight,
  TurnLeft,
  TurnHalf,
  Start,
};

// The theme's icon of that meaning where the theme has one, else ours.
QIcon SuiteIconOf(SuiteIcon icon);

// Ours alone, whatever the theme: the resource path of its drawing.
QString SuiteIconPath(SuiteIcon icon);

}  // namespace tellix
