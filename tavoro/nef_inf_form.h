// The NEF information window: the open NEF file's header as the analysis
// will take it (header lines, harmonics, constant first-harmonic
// coefficients), which the user may change before the run, and the first
// lines of the file. Closing it closes every file of the program.
#pragma once

#include <array>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QWidget>

namespace tellix::tavoro {

class TNefInfForm : public QWidget {
  Q_OBJECT

 public:
  // Reads `nefPath` into the controls; an unreadable file gets an error box
  // and the window keeps its defaults.
  explicit TNefInfForm(const QString& nefPath, QWidget* parent = nullptr);

  // The ticks of a1, b1, c1, d1.
  std::array<bool, 4> ConstantTicks() const;

  QLabel* lbFileName;
  QSpinBox* seHeadLine;
  QSpinBox* seNumHarm;
  QGroupBox* gbConstCoef;
  QCheckBox* cbA1;
  QCheckBox* cbB1;
  QCheckBox* cbC1;
  QCheckBox* cbD1;
  QPlainTextEdit* NefMemo;

 signals:
  // The close box was pressed; the window stays until the owner destroys it.
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void NefInfFormCreate(const QString& nefPath);
};

}  // namespace tellix::tavoro
