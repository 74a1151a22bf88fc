// Rimtrace's about box: the program's name, version and last change.
#pragma once

#include <QDialog>
#include <QPushButton>

namespace tellix {

class TfmAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TfmAboutBox(QWidget* parent = nullptr);

  QPushButton* OKButton;
};

}  // namespace tellix
