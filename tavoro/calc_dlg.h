// The wait window shown, without being modal, while a library computes: a
// message, a picture and "Wait a moment!!" in a borderless frame. It is
// painted before the call and stays as it is during it.
#pragma once

#include <QDialog>
#include <QLabel>

namespace tellix::tavoro {

class TCalcDlg : public QDialog {
 public:
  TCalcDlg(const QString& message, QWidget* parent = nullptr);

  // Shows the window in the middle of the screen and paints it at once.
  void ShowPainted();

  QLabel* lbMessage;
  QLabel* Image1;
  QLabel* lbWait;
};

}  // namespace tellix::tavoro
