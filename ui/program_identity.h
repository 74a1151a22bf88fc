// How a window program names itself: its application title, its main
// window's caption and what its about box says. Each program's identity is
// data, one constant in its own folder; the caption and the about box
// (ui/about_box.h) are made from it here.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QString>
#include <QStyle>

namespace tellix {

struct ProgramIdentity {
  const char* applicationTitle;  // "Tellix - Harmonex"
  const char* name;              // "Harmonex": the caption is the suite's prefix and the name
  const char* aboutCaption;      // "About Harmonex"
  const char* aboutProduct;      // the about box's first line, %1 for the suite's version;
                                 // null for the main caption
  const char* lastChange;        // the about box's last line: "Last Update: 2006.12.25"
  QIcon (*icon)();               // the about box's icon
  int aboutLineWidth = 200;      // how wide the about box's lines are
  bool aboutCentred = false;     // the about box centred on the screen, not over its window
};

// "Tellix 1.3 - Harmonex".
QString MainFormCaption(const ProgramIdentity& identity);

// An icon of the desktop's style, for a program without one of its own.
template <QStyle::StandardPixmap kind>
QIcon StyleIcon() {
  return QApplication::style()->standardIcon(kind);
}

}  // namespace tellix
