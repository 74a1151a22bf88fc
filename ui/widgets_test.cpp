#include <gtest/gtest.h>
#include <QPainter>
#include <QSignalSpy>

#include "ui/bit_button.h"
#include "ui/paint_box.h"
#include "ui/spin_button.h"
#include "ui/window_font.h"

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

// A caption wider than the button in the window's font is drawn smaller,
// whole, inside the bevel; one that fits keeps the font; none gets smaller
// than 8 pixels.
TEST(BitButton, DrawsItsCaptionWhole) {
  const struct {
    const char* caption;
    int width;
  } kCases[] = {
      {"Turn -179deg", 73}, {"Turn 179deg", 73}, {"Save/Next Obj.", 89}, {"Start !!", 89}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    BitButton button(QIcon(), QString::fromLatin1(c.caption));
    button.setFont(WindowFont());
    button.resize(c.width, 41);
    const QRect caption = button.captionRect();
    EXPECT_EQ(caption.left(), 2);
    EXPECT_EQ(caption.right(), c.width - 3);
    EXPECT_LE(QFontMetrics(button.captionFont()).horizontalAdvance(button.text()), caption.width());
    EXPECT_LE(button.captionFont().pixelSize(), kDefaultFontPixels);
  }
  BitButton start(QIcon(), QStringLiteral("Start !!"));
  start.setFont(WindowFont());
  start.resize(89, 57);
  EXPECT_EQ(start.captionFont(), start.font());
  BitButton tooLong(QIcon(), QStringLiteral("A caption far too long for it"));
  tooLong.resize(40, 41);
  EXPECT_EQ(tooLong.captionFont().pixelSize(), 8);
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
