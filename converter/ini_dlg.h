// The start-up dialog of a conversion job: the chain code file to read, the
// .nef file to write, the highest harmonic and the normalisation method.
// It only collects the choices; the job start opens the files.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "converter/object_normalization.h"

namespace tellix {

class TIniDlg : public QDialog {
 public:
  explicit TIniDlg(QWidget* parent = nullptr);

  // A chain code file named on the command line: it fills the CHC edit, and
  // the NEF save dialog proposes its name with ".nef".
  void PresetChainFile(const QString& name);

  QString chainFileName() const { return edChcFile->text(); }
  QString nefFileName() const { return edNefFile->text(); }
  int maxHarmonic() const { return seMaxHarm->value(); }
  NormMethod normMethod() const;

  QLineEdit* edChcFile;
  QToolButton* sbChcOpen;
  QLineEdit* edNefFile;
  QToolButton* sbNefOpen;
  QSpinBox* seMaxHarm;
  QGroupBox* rgNormMethod;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  void sbChcOpenClick();
  void sbNefOpenClick();
  void CancelBtnClick();

  QButtonGroup* methodItems_;
  QString nefPreset_;  // the name the NEF save dialog proposes
};

}  // namespace tellix
