/*
 * Stacks two auto-repeating arrow buttons that fill the widget and passes their clicks on as its
 * own signals.
 */
#include "ui/spin_button.h"

#include <QVBoxLayout>

namespace tellix {

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), upButton_(new QToolButton(this)), downButton_(new QToolButton(this)) {
  upButton_->setArrowType(Qt::UpArrow);
  downButton_->setArrowType(Qt::DownArrow);
  // Holding an arrow down repeats it, as a spin button does.
  for (QToolButton* button : {upButton_, downButton_}) {
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* button : {upButton_, downButton_}) {
    // Ignored discards the buttons' own size hints, so the two split whatever height the widget
    // gets and can shrink below a tool button's usual size.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(button);
  }
  connect(upButton_, &QToolButton::clicked, this, &SpinButton::upClick);
  connect(downButton_, &QToolButton::clicked, this, &SpinButton::downClick);
}

}  // namespace tellix
