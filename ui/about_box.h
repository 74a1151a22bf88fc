// The about box every program shows: a sunken panel with the program's
// icon and three lines (its name, the suite's version and the date of its
// last change), and a default "OK" button that closes it, all made from the
// program's identity. A program names its about box's class as its own:
//   using TAboutBox = ProgramAboutBox<kIdentity>;
#pragma once

#include <QDialog>
#include <QPushButton>
#include "ui/program_identity.h"

namespace tellix {

class AboutBox : public QDialog {
 public:
  explicit AboutBox(const ProgramIdentity& identity, QWidget* parent = nullptr);

  QPushButton* OKButton;
};

template <const ProgramIdentity& identity>
class ProgramAboutBox : public AboutBox {
 public:
  explicit ProgramAboutBox(QWidget* parent = nullptr) : AboutBox(identity, parent) {}
};

}  // namespace tellix
