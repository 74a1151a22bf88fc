#include "ui/paint_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace tellix {

namespace {

QImage FilledPicture(QSize size, const QColor& color) {
  QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  picture.fill(color);
  return picture;
}

}  // namespace

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent), picture_(FilledPicture(size(), background_)) {
  // The picture covers the whole widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// A hidden widget gets its resize event only when shown, so the picture
// follows the size when it is asked for rather than in resizeEvent.
QImage& PaintBox::picture() {
  if (picture_.size() != size().expandedTo(QSize(1, 1))) {
    QImage resized = FilledPicture(size(), background_);
    QPainter painter(&resized);
    painter.drawImage(0, 0, picture_);
    painter.end();
    picture_ = resized;
  }
  return picture_;
}

void PaintBox::Fill(const QColor& color) {
  background_ = color;
  picture().fill(color);
  update();
}

void PaintBox::RepaintNow() {
  repaint();
}

void PaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (redraw_) redraw_();
}

void PaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture(), event->rect());
}

}  // namespace tellix
