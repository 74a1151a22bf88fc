// The start-up dialog of a conversion job: the chain code file to read, the
// .nef file to write, the highest harmonic and the normalisation method.
// It only collects the choices; the job start opens the files.
//
// A highest harmonic typed out of 1 ... 99 (or left empty) is not taken as
// the last valid value behind the user's back: leaving the box, pressing
// Enter in it or OK puts the nearest valid value (the last one for an empty
// box) in the box, and OK or Enter then leaves the dialog open to show it.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "converter/object_normalization.h"

namespace tellix::harmonex {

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void sbChcOpenClick();
  void sbNefOpenClick();
  void OKBtnClick();
  void CancelBtnClick();
  // Puts the nearest valid value in the box when its text is none; true
  // when it did.
  bool ClampTypedHarmonic();

  QButtonGroup* methodItems_;
  QString nefPreset_;  // the name the NEF save dialog proposes
};

}  // namespace tellix::harmonex
