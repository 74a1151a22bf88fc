// A drawing surface that keeps what was drawn: handlers draw into its
// off-screen picture and the widget paints from it, so a covered and restored
// window shows the same drawing. The picture follows the widget's size; on a
// resize the old drawing stays at the top-left and new area takes the colour
// of the last Fill (black before any).
#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

namespace tellix {

class PaintBox : public QWidget {
 public:
  explicit PaintBox(QWidget* parent = nullptr);

  // The picture to draw into, of the widget's current size; call update()
  // or RepaintNow() afterwards.
  QImage& picture();

  // Fills the whole picture, and any area a resize adds to it later.
  void Fill(const QColor& color);

  // Paints the picture on the screen before returning, for animations that
  // must show every step while the handler is still running.
  void RepaintNow();

  // `redraw` draws the picture again whenever the widget's size changes, so
  // that a window that grows shows its drawing at the new size; none keeps
  // the old drawing at the top-left.
  void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<void()> redraw_;
  QColor background_ = Qt::black;
  QImage picture_;
};

}  // namespace tellix
