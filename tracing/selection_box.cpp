/*
 * Draws a rubber-band rectangle on a transparent child widget and reports when the drag ends.
 * Press sets both corners, move shifts the second, and release turns the drag into a standing
 * rectangle and emits `released`. Painting depends on `dragging_` and `shown_`, which Stop and
 * RemoveRectangle clear.
 */
#include "tracing/selection_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace tellix::rimtrace {

SelectionBox::SelectionBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(false);
  Stop();
}

void SelectionBox::Start(const QSize& size) {
  active_ = true;
  resize(size);
  setCursor(Qt::CrossCursor);
  show();
  raise();
  setEnabled(true);
}

void SelectionBox::Stop() {
  active_ = dragging_ = shown_ = false;
  hide();
  setEnabled(false);
  unsetCursor();
}

void SelectionBox::Resize(const QSize& size) {
  resize(size);
  RemoveRectangle();
}

void SelectionBox::RemoveRectangle() {
  // Clearing `dragging_` also drops a drag under way: the button's later release is then ignored
  // and emits nothing.
  shown_ = dragging_ = false;
  update();
}

void SelectionBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  shown_ = false;
  first_ = second_ = event->position().toPoint();
  dragging_ = true;
  update();
}

void SelectionBox::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  second_ = event->position().toPoint();
  update();
}

void SelectionBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  shown_ = true;
  update();
  // The signal goes out last, when the corners and flags are already final for a slot that reads
  // them.
  emit released(event->globalPosition().toPoint());
}

// A dashed line of both black and white shows on every picture, as the
// inverting pen of the selection did.
void SelectionBox::paintEvent(QPaintEvent*) {
  if (!dragging_ && !shown_) return;
  QPainter painter(this);
  // The corners stay as dragged, so a drag up or to the left needs normalizing before it is drawn.
  const QRect rectangle = QRect(first_, second_).normalized();
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(rectangle);
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.drawRect(rectangle);
}

}  // namespace tellix::rimtrace
