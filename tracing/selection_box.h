// The area selection over the image after processing: while selection is
// on, the user drags a rectangle with the left mouse button; on release
// the box announces where, so that the window can ask "Select" or
// "Cancel". The corners are in view pixels (the zoomed picture).
#pragma once

#include <QPoint>
#include <QWidget>

namespace tellix::rimtrace {

class SelectionBox : public QWidget {
  Q_OBJECT

 public:
  explicit SelectionBox(QWidget* parent);

  // Selection on over a view of `size`: shown, enabled, cross-hair cursor.
  void Start(const QSize& size);
  // Selection off: hidden, disabled, normal cursor, no rectangle.
  void Stop();
  bool active() const { return active_; }
  // The view changed size: the box follows and drops its rectangle.
  void Resize(const QSize& size);
  void RemoveRectangle();

  QPoint firstCorner() const { return first_; }
  QPoint secondCorner() const { return second_; }

 signals:
  void released(const QPoint& globalPosition);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool active_ = false;
  bool dragging_ = false;
  bool shown_ = false;
  QPoint first_, second_;
};

}  // namespace tellix::rimtrace
