// The preview's zoom: the page bar's list, Ctrl with the mouse wheel over
// the preview, and the fit zooms following the window's size.
#include <QResizeEvent>
#include <QWheelEvent>

#include "printing/main_form.h"
#include "printing/preview_zoom.h"

namespace tellix::pagette {

void TMainForm::cobZoomChange(int index) {
  if (index < 0) return;
  if (fileLoaded_ && pageCount_ > 0) PageRedraw();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != ScrollBox1->viewport() || event->type() != QEvent::Wheel)
    return QMainWindow::eventFilter(watched, event);
  const auto* wheel = static_cast<QWheelEvent*>(event);
  if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0) return false;
  const int steps = wheel->angleDelta().y() > 0 ? 1 : -1;
  const int item = SteppedPreviewZoom(cobZoom->currentIndex(), steps, preview_.width());
  if (item != cobZoom->currentIndex()) {
    cobZoom->setCurrentIndex(item);
    cobZoomChange(item);
  }
  return true;
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (FollowsArea(cobZoom->currentIndex())) refit_->start();
}

}  // namespace tellix::pagette
