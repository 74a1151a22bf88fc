// The about box every program shows: a sunken panel with the program's
// icon and three lines (its name, the suite's version and the date of its
// last change), and a default "OK" button that closes it. Each program
// gives its own caption, icon and lines.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPushButton>
#include <QString>

namespace tellix {

struct AboutBoxContents {
  QString caption;
  QIcon icon;
  QString productName;
  QString version;
  QString comments;
  // How wide the three lines are, for a product name longer than most.
  int lineWidth = 200;
  // Centred on the screen rather than over the window that opens it.
  bool centredOnScreen = false;
};

class AboutBox : public QDialog {
 public:
  explicit AboutBox(const AboutBoxContents& contents, QWidget* parent = nullptr);

  QPushButton* OKButton;
};

}  // namespace tellix
