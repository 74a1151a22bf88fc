// The report option dialog: which of the six blocks go into the report.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

#include "pca/pca_report.h"

namespace tellix::tavoro {

class TReportDlg : public QDialog {
 public:
  // A correlation result has no Std block: its box is unticked and disabled.
  explicit TReportDlg(bool covariance, QWidget* parent = nullptr);

  ReportChoices Choices() const;

  QGroupBox* gbOutput;
  QCheckBox* cbInfo;
  QCheckBox* cbMean;
  QCheckBox* cbStd;
  QCheckBox* cbMatrix;
  QCheckBox* cbEigenValue;
  QCheckBox* cbEigenVector;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

}  // namespace tellix::tavoro
