// Dialogs of fixed design size whose caption is longer than a window
// manager's title bar shows in their width.
#pragma once

#include <QDialog>

namespace tellix::tavoro {

// The width `dialog`'s title bar needs to show its whole caption.
int CaptionWidth(const QDialog& dialog);

// Widens the fixed-size `dialog` to CaptionWidth where it is narrower,
// moving its controls right by half the added width so that they stay in
// the middle. Call it once the caption and the design size are set.
void FitCaption(QDialog& dialog);

}  // namespace tellix::tavoro
