// The PCA dialog: how many harmonics and which coefficient letters the
// analysis takes from the open NEF file.
#pragma once

#include <array>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace tellix::tavoro {

class TTavoroDlg : public QDialog {
 public:
  // `harmonics` is the NEF window's harmonic count: the box's maximum and
  // its value.
  TTavoroDlg(const QString& nefPath, int harmonics, QWidget* parent = nullptr);

  // The ticks of a, b, c, d.
  std::array<bool, 4> LetterTicks() const;

  QLabel* lbNefFile;
  QSpinBox* seNumAnalHarm;
  QGroupBox* gbAnalCoef;
  QCheckBox* cbA;
  QCheckBox* cbB;
  QCheckBox* cbC;
  QCheckBox* cbD;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

}  // namespace tellix::tavoro
