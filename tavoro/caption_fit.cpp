/*
 * Measures a dialog's caption and widens the dialog to fit it.
 */
#include "tavoro/caption_fit.h"

#include "ui/qt_dialogs.h"

namespace tellix::tavoro {

int CaptionWidth(const QDialog& dialog) {
  // Title bars show the caption in bold.
  QFont bold = dialog.font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + kTitleBarDecoration;
}

void FitCaption(QDialog& dialog) {
  const int added = CaptionWidth(dialog) - dialog.width();
  if (added <= 0) return;
  // Only direct children move, as deeper ones travel with their parents. With 31 pixels added,
  // each moves 15, the half rounded down.
  for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    control->move(control->x() + added / 2, control->y());
  dialog.setFixedSize(dialog.width() + added, dialog.height());
}

}  // namespace tellix::tavoro
