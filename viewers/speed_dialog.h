// The speed dialog of the viewers: a track bar from 0 ("High", no trace) to
// 10 ("Low", a pause after every segment) and an OK button. There is no
// Cancel; closing the dialog any other way leaves the speed as it was.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QSlider>

namespace tellix {

inline constexpr int kHighestSpeed = 0;
inline constexpr int kLowestSpeed = 10;

class TSpeedDlg1 : public QDialog {
 public:
  explicit TSpeedDlg1(QWidget* parent = nullptr);

  QSlider* tbSpeed;
  QPushButton* btOK;
};

}  // namespace tellix
