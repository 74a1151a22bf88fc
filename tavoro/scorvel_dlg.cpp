/*
 * Collects what a score calculation needs: a NEF file, a score file to write, and the number of
 * components. Both path fields are read-only and change only through their browse buttons, whose
 * handlers store the chosen name in the field. The score file's proposed name comes from the NEF
 * field, so the NEF file is best settled first. The caller reads the results from the controls
 * after the dialog is accepted.
 */
#include "tavoro/scorvel_dlg.h"

#include <QStyle>

#include "tavoro/caption_fit.h"
#include "tavoro/component_count_box.h"
#include "tavoro/tavoro_texts.h"
#include "ui/app_dialogs.h"
#include "ui/file_names.h"
#include "ui/fixed_window.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::tavoro {
namespace {

// The button starts 4 pixels right of the 320-pixel fields, which end at x = 328. Callers pass a y
// one pixel above the field's top (49 against 50), so the 23-pixel button is centred on the
// 21-pixel field.
QPushButton* BrowseButton(QDialog* dialog, const char* name, int y) {
  auto* button = Placed(new QPushButton(dialog), name, QRect(332, y, 25, 23));
  button->setIcon(dialog->style()->standardIcon(QStyle::SP_DirOpenIcon));
  return button;
}

}  // namespace

TScorvelDlg::TScorvelDlg(int effectiveCount, int components, const QString& nefPath,
                         QWidget* parent)
    : QDialog(parent, FixedWindowFlags(Qt::Dialog)) {
  setWindowTitle("Prin Score Dlg");
  setFont(WindowFont());
  setFixedSize(365, 232);

  lbSelectFiles = Placed(new QLabel("Select Input & Output Files...", this), "lbSelectFiles",
                         QRect(8, 8, 300, 16));
  Placed(new QLabel("Nef File Name :", this), "lbNefFile", QRect(8, 32, 300, 16));
  NefFileEdit = Placed(new QLineEdit(nefPath, this), "NefFileEdit", QRect(8, 50, 320, 21));
  NefFileEdit->setReadOnly(true);
  btNefFileOpen = BrowseButton(this, "btNefFileOpen", 49);
  Placed(new QLabel("Pcs (Principal Component Score) File Name :", this), "lbPcsFile",
         QRect(8, 80, 320, 16));
  // Stays empty until a score file is chosen; btPcsFileOpenClick relies on that to tell whether to
  // propose a name.
  PcsFileEdit = Placed(new QLineEdit(this), "PcsFileEdit", QRect(8, 98, 320, 21));
  PcsFileEdit->setReadOnly(true);
  btPcsFileOpen = BrowseButton(this, "btPcsFileOpen", 97);

  cbSignificantNumber = Placed(new QCheckBox("Only On Effective Components ", this),
                               "cbSignificantNumber", QRect(8, 132, 300, 17));
  lbSelectManually =
      Placed(new QLabel("Select Manually...", this), "lbSelectManually", QRect(24, 160, 110, 16));
  seCalCompNum = Placed(new QSpinBox(this), "seCalCompNum", QRect(136, 156, 57, 22));
  lbComponents = Placed(new QLabel("Components.", this), "lbComponents", QRect(200, 160, 90, 16));
  // Runs after the check box, the spin box and both labels are created, as it receives their
  // pointers.
  SetUpComponentCount({cbSignificantNumber, seCalCompNum, lbSelectManually, lbComponents},
                      effectiveCount, components);

  OKBtn = Placed(new QPushButton("OK", this), "OKBtn", QRect(92, 196, 75, 25));
  OKBtn->setDefault(true);
  CancelBtn = Placed(new QPushButton("Cancel", this), "CancelBtn", QRect(198, 196, 75, 25));
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(btNefFileOpen, &QPushButton::clicked, this, &TScorvelDlg::btNefFileOpenClick);
  connect(btPcsFileOpen, &QPushButton::clicked, this, &TScorvelDlg::btPcsFileOpenClick);
  FitCaption(*this);
  CentreOnScreen(*this);
}

void TScorvelDlg::btNefFileOpenClick() {
  // The dialog starts from the current file. Cancelling returns no value, and the field keeps its
  // earlier path.
  const auto chosen = AppDialogs().OpenFileName(
      this, {.filter = kScoreNefFilter, .fileName = NefFileEdit->text(), .mustExist = true});
  // The open dialog only returns a file that exists: it is taken as it is.
  if (chosen) NefFileEdit->setText(*chosen);
}

void TScorvelDlg::btPcsFileOpenClick() {
  // A score name chosen before wins over one derived from the NEF name, so choosing another NEF
  // file later does not replace it in the proposal or in the field.
  const QString proposed = !PcsFileEdit->text().isEmpty()
                               ? PcsFileEdit->text()
                               : WithExtension(NefFileEdit->text(), kScoreExtension);
  const auto chosen = AppDialogs().SaveFileName(this, {.filter = kScoreFilter,
                                                       .fileName = proposed,
                                                       .overwritePrompt = true,
                                                       .defaultSuffix = kScoreExtension});
  // The name also goes through WithDefaultExtension here, so the field does not rely only on the
  // suffix given to the dialog. On cancel the field is left alone.
  if (chosen) PcsFileEdit->setText(WithDefaultExtension(*chosen, kScoreExtension));
}

}  // namespace tellix::tavoro
