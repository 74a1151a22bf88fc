#include "ui/paint_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace tellix {

namespace {

QImage BlackPicture(QSize size) {
  QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  picture.fill(Qt::black);
  return picture;
}

}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent), picture_(BlackPicture(size())) {
  // The picture covers the whole widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// A hidden widget gets its resize event only when shown, so the picture
// follows the size when it is asked for rather than in resizeEvent.
QImage& PaintBox::picture() {
  if (picture_.size() != size().expandedTo(QSize(1, 1))) {
    QImage resized = BlackPicture(size());
    QPainter painter(&resized);
    painter.drawImage(0, 0, picture_);
    painter.end();
    picture_ = resized;
  }
  return picture_;
}

void PaintBox::Fill(const QColor& color) {
  picture().fill(color);
  update();
}

void PaintBox::RepaintNow() {
  repaint();
}

void PaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture(), event->rect());
}

}  // namespace tellix
