// The viewer option dialog: whether score and report files are opened in a
// viewer after they are written, and which program that is.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tellix::tavoro {

class TViewerOptionDlg : public QDialog {
 public:
  TViewerOptionDlg(bool useViewer, const QString& viewerPath, QWidget* parent = nullptr);

  QCheckBox* cbUseViewer;
  QLineEdit* ViewerEdit;
  QPushButton* btSelectViewer;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  void cbUseViewerClick();
  void btSelectViewerClick();
};

}  // namespace tellix::tavoro
