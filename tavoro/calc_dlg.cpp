/*
 * Lays out a borderless wait window at fixed pixel places and gets it onto the screen before the
 * caller blocks the event loop.
 */
#include "tavoro/calc_dlg.h"

#include <QApplication>
#include <QFrame>
#include <QStyle>

#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::tavoro {

TCalcDlg::TCalcDlg(const QString& message, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("CalcDlg");
  setFont(WindowFont());
  setFixedSize(237, 112);
  auto* outer = Placed(new QFrame(this), "Bevel1", QRect(0, 0, 237, 112));
  outer->setFrameStyle(QFrame::Panel | QFrame::Raised);
  outer->setLineWidth(2);
  auto* inner = Placed(new QFrame(this), "Bevel2", QRect(8, 8, 221, 96));
  inner->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Image1 = Placed(new QLabel(this), "Image1", QRect(24, 56, 32, 32));
  Image1->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
  lbMessage = Placed(new QLabel(message, this), "lbMessage", QRect(12, 12, 213, 36));
  lbMessage->setAlignment(Qt::AlignCenter);
  lbMessage->setWordWrap(true);
  lbWait = Placed(new QLabel("Wait a moment!!", this), "lbWait", QRect(68, 63, 150, 18));
  QFont bold = lbWait->font();
  bold.setBold(true);
  lbWait->setFont(bold);
}

void TCalcDlg::ShowPainted() {
  // Placed before it is shown, so that it does not appear elsewhere and jump.
  CentreOnScreen(*this);
  show();
  // Paints now instead of queueing the paint for an event loop that is about to stand still.
  repaint();
  // Lets pending window events through but holds back clicks and keys, which could otherwise start
  // another command here.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tellix::tavoro
