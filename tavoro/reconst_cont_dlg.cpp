/*
 * Asks whether to reconstruct the effective components only or a number picked by hand. The
 * constructor lays out the controls and hands the four that make up the choice to
 * SetUpComponentCount, together with both counts. The dialog keeps no result of its own: after it
 * is accepted, the answer is read from its public controls.
 */
#include "tavoro/reconst_cont_dlg.h"

#include "tavoro/caption_fit.h"
#include "tavoro/component_count_box.h"
#include "ui/fixed_window.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::tavoro {

TReconstContDlg::TReconstContDlg(int effectiveCount, int components, QWidget* parent)
    : QDialog(parent, FixedWindowFlags(Qt::Dialog)) {
  setWindowTitle("Reconstruct Contours Dialog");
  setFont(WindowFont());
  setFixedSize(285, 153);
  lbQuestion = Placed(new QLabel("How many Components do you want to be reconstructed?", this),
                      "lbQuestion", QRect(8, 8, 249, 32));
  lbQuestion->setWordWrap(true);
  cbSignificantNumber = Placed(new QCheckBox("Reconstruct Effective Components Only", this),
                               "cbSignificantNumber", QRect(8, 48, 249, 17));
  lbSelectManually =
      Placed(new QLabel("Select Manually...", this), "lbSelectManually", QRect(16, 80, 110, 16));
  seRecCompNum = Placed(new QSpinBox(this), "seRecCompNum", QRect(128, 76, 57, 22));
  lbComponents = Placed(new QLabel("Components.", this), "lbComponents", QRect(192, 80, 88, 16));
  // The four controls must exist by now, since their pointers are passed by value.
  SetUpComponentCount({cbSignificantNumber, seRecCompNum, lbSelectManually, lbComponents},
                      effectiveCount, components);
  OKBtn = Placed(new QPushButton("OK", this), "OKBtn", QRect(54, 116, 75, 25));
  OKBtn->setDefault(true);
  CancelBtn = Placed(new QPushButton("Cancel", this), "CancelBtn", QRect(156, 116, 75, 25));
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  FitCaption(*this);
  // A dialog is a top-level window, so these are screen coordinates and not an offset from the
  // parent.
  move(694, 206);
}

}  // namespace tellix::tavoro
