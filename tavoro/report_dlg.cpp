/*
 * Lets the user tick the blocks that go into a report. DefaultReportChoices supplies the starting
 * ticks for the kind of analysis, a table turns them into check boxes, and Choices turns the boxes
 * back into a ReportChoices.
 */
#include "tavoro/report_dlg.h"

#include "tavoro/caption_fit.h"
#include "ui/fixed_window.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::tavoro {

TReportDlg::TReportDlg(bool covariance, QWidget* parent)
    : QDialog(parent, FixedWindowFlags(Qt::Dialog)) {
  setWindowTitle("Report Option Dialog");
  setFont(WindowFont());
  setFixedSize(281, 225);
  gbOutput = Placed(new QGroupBox("Select Output to Your Report ...", this), "gbOutput",
                    QRect(8, 8, 265, 169));
  const ReportChoices ticks = DefaultReportChoices(covariance);
  // Each row holds the address of a member pointer, so the loop below both creates the box and
  // fills in the member. The doubled ampersand shows as a single one, because Qt takes a lone one
  // as a shortcut mark.
  const struct {
    QCheckBox** box;
    const char* name;
    const char* text;
    bool ticked;
  } boxes[] = {
      {&cbInfo, "cbInfo", "Analysis Information", ticks.information},
      {&cbMean, "cbMean", "Mean of NEF", ticks.mean},
      {&cbStd, "cbStd", "Std of NEF", ticks.std},
      {&cbMatrix, "cbMatrix", "Variance-Covariance Matrix", ticks.matrix},
      {&cbEigenValue, "cbEigenValue", "Eigenvalues && Eigenvalue Proportions", ticks.eigenvalues},
      {&cbEigenVector, "cbEigenVector", "Eigenvectors", ticks.eigenvectors},
  };
  // The bound must match the number of table rows. Rows are 24 pixels apart, from y = 22 to y =
  // 142, and fit the 169-pixel group.
  for (int i = 0; i < 6; ++i) {
    *boxes[i].box = Placed(new QCheckBox(boxes[i].text, gbOutput), boxes[i].name,
                           QRect(16, 22 + 24 * i, 240, 17));
    (*boxes[i].box)->setChecked(boxes[i].ticked);
  }
  cbStd->setEnabled(covariance);

  OKBtn = Placed(new QPushButton("OK", this), "OKBtn", QRect(56, 188, 75, 25));
  OKBtn->setDefault(true);
  CancelBtn = Placed(new QPushButton("Cancel", this), "CancelBtn", QRect(150, 188, 75, 25));
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  FitCaption(*this);
  CentreOnScreen(*this);
}

// The values are positional, so their order must follow the fields of ReportChoices. A disabled
// box still reports its tick.
ReportChoices TReportDlg::Choices() const {
  return {cbInfo->isChecked(),   cbMean->isChecked(),       cbStd->isChecked(),
          cbMatrix->isChecked(), cbEigenValue->isChecked(), cbEigenVector->isChecked()};
}

}  // namespace tellix::tavoro
