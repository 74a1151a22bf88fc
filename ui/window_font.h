// The font a window is given. A program names a family and a height in
// pixels (Tahoma at 11, Times New Roman at 16); where that family is not
// installed the desktop's sans or serif font takes its place at the same
// pixel height. A window that names no font takes the window library's
// default, a sans font 11 pixels high (8 points).
//
// A window calls setFont(WindowFont()) (or WindowFont("Tahoma")) in its
// constructor, and the program's main calls UseProgramFont once after
// creating its QApplication so that its message boxes and file dialogs
// match.
#pragma once

#include <QFont>
#include <QString>

namespace tellix {

inline constexpr int kDefaultFontPixels = 11;

// `family` empty: the default sans font. Times New Roman and other serif
// families fall back to the desktop's serif font, every other to its sans.
QFont WindowFont(const QString& family = {}, int pixelHeight = kDefaultFontPixels);

// Makes `font` the application's font, for the windows the program does not
// build itself.
void UseProgramFont(const QFont& font);

}  // namespace tellix
