/*
 * Lays out a fixed-size dialog whose slider holds the chosen speed; OK only accepts, so applying
 * the value is left to the code that opened it.
 */
#include "viewers/speed_dialog.h"

#include <QLabel>

#include "ui/fixed_window.h"
#include "ui/window_layout.h"
#include "viewers/viewer_font.h"

namespace tellix {
namespace {

void AddLabel(QWidget* parent, const char* text, int x, int y) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->move(x, y);
  label->adjustSize();
}

}  // namespace

TSpeedDlg1::TSpeedDlg1(QWidget* parent)
    : QDialog(parent, FixedWindowFlags(Qt::Dialog)),
      tbSpeed(new QSlider(Qt::Horizontal, this)),
      btOK(new QPushButton(this)) {
  setWindowTitle(QStringLiteral("Speed Settig Dialog"));
  setFont(ViewerFont());
  setFixedSize(234, 146);

  AddLabel(this, "Speed for drawing contour: ", 24, 24);
  Placed(tbSpeed, "tbSpeed", QRect(24, 51, 177, 30));
  // The minimum is at the left end, so 0 sits over "High" and 10 over "Low": a larger value means
  // a slower trace.
  tbSpeed->setRange(kHighestSpeed, kLowestSpeed);
  // With a page step of 0, Page Up and Page Down leave the value alone.
  tbSpeed->setPageStep(0);
  tbSpeed->setTickPosition(QSlider::TicksBelow);
  tbSpeed->setTickInterval(1);
  AddLabel(this, "High", 24, 87);
  AddLabel(this, "Low", 182, 87);

  Placed(btOK, "btOK", QRect(84, 113, 75, 25));
  btOK->setText(QStringLiteral("OK"));
  btOK->setDefault(true);
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tellix
