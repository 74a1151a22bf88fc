// A spin button: a narrow pair of arrow buttons, up above down, that reports
// each press. It holds no value; the window decides what a press changes.
#pragma once

#include <QToolButton>
#include <QWidget>

namespace tellix {

class SpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit SpinButton(QWidget* parent = nullptr);

  QToolButton* upButton() const { return upButton_; }
  QToolButton* downButton() const { return downButton_; }

 signals:
  void upClick();
  void downClick();

 private:
  QToolButton* upButton_;
  QToolButton* downButton_;
};

}  // namespace tellix
