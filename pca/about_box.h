// Tavoro's about box: its name, version and date of the last change.
#pragma once

#include <QDialog>
#include <QPushButton>

namespace tellix::tavoro {

class TAboutBox : public QDialog {
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QPushButton* OKButton;
};

}  // namespace tellix::tavoro
