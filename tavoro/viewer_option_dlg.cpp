/*
 * Edits two settings, whether to use a viewer and which one, starting from the values passed in.
 * The path box and its button are enabled only while the check box is ticked. Nothing is stored
 * here: after OK the caller reads cbUseViewer and ViewerEdit, and after Cancel it has to ignore
 * them, since they keep the edits.
 */
#include "tavoro/viewer_option_dlg.h"

#include <QStyle>

#include "tavoro/caption_fit.h"
#include "tavoro/tavoro_texts.h"
#include "ui/app_dialogs.h"
#include "ui/fixed_window.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::tavoro {

TViewerOptionDlg::TViewerOptionDlg(bool useViewer, const QString& viewerPath, QWidget* parent)
    : QDialog(parent, FixedWindowFlags(Qt::Dialog)) {
  setWindowTitle("Viewer Option Dialog");
  setFont(WindowFont());
  setFixedSize(329, 137);
  cbUseViewer = Placed(new QCheckBox("Use Viewer for Resulted File(s)", this), "cbUseViewer",
                       QRect(8, 8, 300, 17));
  cbUseViewer->setChecked(useViewer);
  Placed(new QLabel("Executed Viewer Name :", this), "lbViewer", QRect(8, 36, 300, 16));
  ViewerEdit = Placed(new QLineEdit(viewerPath, this), "ViewerEdit", QRect(8, 54, 284, 21));
  // The path changes only through the file dialog; typing is blocked.
  ViewerEdit->setReadOnly(true);
  btSelectViewer = Placed(new QPushButton(this), "btSelectViewer", QRect(296, 53, 25, 23));
  btSelectViewer->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  OKBtn = Placed(new QPushButton("OK", this), "OKBtn", QRect(76, 100, 75, 25));
  OKBtn->setDefault(true);
  CancelBtn = Placed(new QPushButton("Cancel", this), "CancelBtn", QRect(178, 100, 75, 25));
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(cbUseViewer, &QCheckBox::toggled, this, &TViewerOptionDlg::cbUseViewerClick);
  connect(btSelectViewer, &QPushButton::clicked, this, &TViewerOptionDlg::btSelectViewerClick);
  // The tick was set before the signal was connected, and an unticked box emits none at all, so
  // the first enabled state is set by hand.
  cbUseViewerClick();
  FitCaption(*this);
  CentreOnScreen(*this);
}

void TViewerOptionDlg::cbUseViewerClick() {
  // Disabling keeps the text, so ticking the box again brings back the same path.
  ViewerEdit->setEnabled(cbUseViewer->isChecked());
  btSelectViewer->setEnabled(cbUseViewer->isChecked());
}

void TViewerOptionDlg::btSelectViewerClick() {
  const auto chosen = AppDialogs().OpenFileName(
      this, {.filter = kViewerFilter, .fileName = ViewerEdit->text(), .mustExist = true});
  // A cancelled choice leaves the former path.
  if (chosen) ViewerEdit->setText(*chosen);
}

}  // namespace tellix::tavoro
