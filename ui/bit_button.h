// A push button that shows its glyph above its caption, as the tall command
// buttons of the window programs do. Otherwise a plain QPushButton: text(),
// icon(), clicked() and enabling work as usual.
#pragma once

#include <QIcon>
#include <QPushButton>

namespace tellix {

class BitButton : public QPushButton {
 public:
  BitButton(const QIcon& glyph, const QString& caption, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tellix
