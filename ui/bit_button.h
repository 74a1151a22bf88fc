// A push button that shows its glyph above its caption, as the tall command
// buttons of the window programs do. Otherwise a plain QPushButton: text(),
// icon(), clicked() and enabling work as usual.
//
// The caption is drawn whole: across the button inside its bevel, and, where
// the window's font is wider than the one the button was designed for (a
// stand-in for a missing family), a pixel smaller until it fits.
#pragma once

#include <QIcon>
#include <QPushButton>

namespace tellix {

class BitButton : public QPushButton {
 public:
  BitButton(const QIcon& glyph, const QString& caption, QWidget* parent = nullptr);

  // Where the caption goes, and the font it is drawn in.
  QRect captionRect() const;
  QFont captionFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int GlyphTop() const;
};

}  // namespace tellix
