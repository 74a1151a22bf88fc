// The window flags of a window that keeps one size for its life (a dialog
// border, a fixed single border, a fixed tool window): a title bar with the
// system menu and the close button, a minimise button on a main window, and
// never a maximise button. With a fixed size (setFixedSize) the window
// manager is told the window cannot be resized: its size hints give equal
// least and largest sizes, its Motif hints neither maximising nor a
// maximise button.
//
//   TSpeedDlg1::TSpeedDlg1(QWidget* parent) : QDialog(parent, FixedWindowFlags(Qt::Dialog)) {
//     setFixedSize(234, 146);
//
// Most window managers then draw no maximise button; openbox 3.6 draws one
// on every window with a title bar whatever it is told, and does nothing
// when it is pressed.
#pragma once

#include <Qt>

namespace tellix {

// `type` is Qt::Dialog, Qt::Tool or Qt::Window.
Qt::WindowFlags FixedWindowFlags(Qt::WindowType type);

}  // namespace tellix
