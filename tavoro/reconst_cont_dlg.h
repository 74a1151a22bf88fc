// The contour dialog: how many components to reconstruct.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace tellix::tavoro {

class TReconstContDlg : public QDialog {
 public:
  TReconstContDlg(int effectiveCount, int components, QWidget* parent = nullptr);

  QLabel* lbQuestion;
  QCheckBox* cbSignificantNumber;
  QLabel* lbSelectManually;
  QSpinBox* seRecCompNum;
  QLabel* lbComponents;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

}  // namespace tellix::tavoro
