/*
 * Builds a fixed-size dialog from its arguments and maps OK and Cancel to accept and reject.
 * Nothing is copied out on OK, so a caller reads seNumAnalHarm and LetterTicks() while the dialog
 * object still exists.
 */
#include "tavoro/tavoro_dlg.h"

#include "tavoro/caption_fit.h"
#include "ui/fixed_window.h"
#include "ui/spin_edit.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::tavoro {

TTavoroDlg::TTavoroDlg(const QString& nefPath, int harmonics, QWidget* parent)
    : QDialog(parent, FixedWindowFlags(Qt::Dialog)) {
  setWindowTitle("Principal Component Analysis Dialog");
  setFont(WindowFont());
  setFixedSize(329, 190);

  Placed(new QLabel("Analyzed NEF File :", this), "lbNefCaption", QRect(8, 8, 160, 16));
  lbNefFile = Placed(new QLabel(nefPath, this), "lbNefFile", QRect(16, 26, 305, 16));
  Placed(new QLabel("Number of Analyzed Harmonics :", this), "lbHarmCaption",
         QRect(8, 56, 190, 16));
  // The range is 1 to `harmonics`, starting at the top: a file of 20 harmonics opens at 20.
  seNumAnalHarm = SpinEdit(this, "seNumAnalHarm", QRect(208, 52, 57, 22), 1, harmonics, harmonics);

  gbAnalCoef =
      Placed(new QGroupBox("Analyzed Coefficients", this), "gbAnalCoef", QRect(8, 84, 313, 49));
  const char* names[] = {"cbA", "cbB", "cbC", "cbD"};
  const char* texts[] = {"a", "b", "c", "d"};
  QCheckBox** boxes[] = {&cbA, &cbB, &cbC, &cbD};
  // The boxes are children of the group box, so x counts from its left edge: 24, 96, 168 and 240,
  // the last ending at 280 of 313.
  for (int i = 0; i < 4; ++i) {
    *boxes[i] =
        Placed(new QCheckBox(texts[i], gbAnalCoef), names[i], QRect(24 + 72 * i, 22, 40, 17));
    (*boxes[i])->setChecked(true);
  }

  OKBtn = Placed(new QPushButton("OK", this), "OKBtn", QRect(80, 152, 75, 25));
  OKBtn->setDefault(true);
  CancelBtn = Placed(new QPushButton("Cancel", this), "CancelBtn", QRect(174, 152, 75, 25));
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Runs after the last widget is placed.
  FitCaption(*this);
  CentreOnScreen(*this);
}

std::array<bool, 4> TTavoroDlg::LetterTicks() const {
  return {cbA->isChecked(), cbB->isChecked(), cbC->isChecked(), cbD->isChecked()};
}

}  // namespace tellix::tavoro
