// A label for a long text such as a path: where the text does not fit, it
// shows it cut in the middle ("/home/…/leaves.pcr"), so that the file's name
// stays in view, and the whole text as its tooltip. text() is always the
// whole text.
#pragma once

#include <QLabel>

namespace tellix {

class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // The text as it is shown in the label's present width.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};

}  // namespace tellix
