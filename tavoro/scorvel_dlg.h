// The score dialog: the NEF file to score, the score file to write and how
// many components.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tellix::tavoro {

class TScorvelDlg : public QDialog {
 public:
  // `nefPath` is the open NEF file, empty when none is open.
  TScorvelDlg(int effectiveCount, int components, const QString& nefPath,
              QWidget* parent = nullptr);

  QLabel* lbSelectFiles;
  QLineEdit* NefFileEdit;
  QPushButton* btNefFileOpen;
  QLineEdit* PcsFileEdit;
  QPushButton* btPcsFileOpen;
  QCheckBox* cbSignificantNumber;
  QLabel* lbSelectManually;
  QSpinBox* seCalCompNum;
  QLabel* lbComponents;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  void btNefFileOpenClick();
  void btPcsFileOpenClick();
};

}  // namespace tellix::tavoro
