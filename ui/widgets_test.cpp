#include <gtest/gtest.h>
#include <QPainter>
#include <QSignalSpy>

#include "ui/paint_box.h"
#include "ui/spin_button.h"

namespace tellix {
namespace {

TEST(PaintBox, KeepsItsDrawingAcrossResizes) {
  PaintBox box;
  box.resize(20, 10);
  EXPECT_EQ(box.picture().size(), QSize(20, 10));
  EXPECT_EQ(box.picture().pixelColor(19, 9), QColor(Qt::black));

  box.picture().setPixelColor(3, 4, Qt::white);
  box.resize(30, 30);
  EXPECT_EQ(box.picture().size(), QSize(30, 30));
  EXPECT_EQ(box.picture().pixelColor(3, 4), QColor(Qt::white));
  EXPECT_EQ(box.picture().pixelColor(29, 29), QColor(Qt::black));

  // What the screen shows is the picture.
  EXPECT_EQ(box.grab().toImage().pixelColor(3, 4), QColor(Qt::white));

  // After a Fill, new area takes the colour filled with.
  box.Fill(Qt::gray);
  box.resize(40, 30);
  EXPECT_EQ(box.picture().pixelColor(39, 29), QColor(Qt::gray));
}

TEST(SpinButton, ReportsEachArrowPress) {
  SpinButton spin;
  spin.resize(17, 41);
  spin.show();
  QSignalSpy ups(&spin, &SpinButton::upClick);
  QSignalSpy downs(&spin, &SpinButton::downClick);
  spin.upButton()->click();
  spin.upButton()->click();
  spin.downButton()->click();
  EXPECT_EQ(ups.count(), 2);
  EXPECT_EQ(downs.count(), 1);
  EXPECT_LT(spin.upButton()->geometry().bottom(), spin.downButton()->geometry().top());
}

}  // namespace
}  // namespace tellix
