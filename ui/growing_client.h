// A window's client area whose controls keep their design places and are
// moved and stretched by code as the window grows: the design geometry of
// each control is noted once, and a layout function places them again from
// it on every change of size.
//
//   auto* client = new GrowingClient(designSize, this);
//   ... controls placed at their design geometry ...
//   client->NoteDesignGeometry();
//   client->SetLayOut([=](QSize grown) { client->Place(btStart, grown.width(), 0, 0, 0); });
#pragma once

#include <functional>

#include <QHash>
#include <QRect>
#include <QResizeEvent>
#include <QWidget>

namespace tellix {

class GrowingClient : public QWidget {
 public:
  // The client starts at `designSize`, which is also the least it takes.
  GrowingClient(QSize designSize, QWidget* parent) : QWidget(parent), designSize_(designSize) {
    setMinimumSize(designSize);
    resize(designSize);
  }

  // Notes where every child widget stands now, as its design geometry.
  void NoteDesignGeometry() {
    for (QWidget* child : findChildren<QWidget*>()) design_.insert(child, child->geometry());
  }

  // `layOut` is called with how much the client has grown beyond its design
  // size, whenever its size changes.
  void SetLayOut(std::function<void(QSize)> layOut) { layOut_ = std::move(layOut); }

  // Puts `widget` at its design geometry moved by (dx, dy) and made larger
  // by (dwidth, dheight).
  void Place(QWidget* widget, int dx, int dy, int dwidth, int dheight) const {
    const QRect design = design_.value(widget);
    widget->setGeometry(design.x() + dx, design.y() + dy, design.width() + dwidth,
                        design.height() + dheight);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (layOut_) layOut_((size() - designSize_).expandedTo(QSize(0, 0)));
  }

 private:
  QSize designSize_;
  QHash<QWidget*, QRect> design_;
  std::function<void(QSize)> layOut_;
};

}  // namespace tellix
