// Every icon of the suite is drawn from its own resource, and its disabled
// look can be told from the enabled one.
#include "ui/suite_icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace tellix {
namespace {

// How much a picture covers.
long long Ink(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  long long sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
  return sum;
}

// Each drawing is in the resources, and a disabled command shows clearly
// fainter than an enabled one.
TEST(SuiteIcons, EachIsDrawnAndLooksFaintWhenDisabled) {
  for (int i = 0; i <= static_cast<int>(SuiteIcon::Start); ++i) {
    const auto which = static_cast<SuiteIcon>(i);
    SCOPED_TRACE(SuiteIconPath(which).toStdString());
    const QIcon icon = SuiteIconOf(which);
    EXPECT_GT(Ink(QIcon(SuiteIconPath(which)).pixmap(24, 24)), 24 * 255);
    EXPECT_LT(2 * Ink(icon.pixmap(QSize(24, 24), QIcon::Disabled)),
              Ink(icon.pixmap(QSize(24, 24), QIcon::Normal)));
  }
}

}  // namespace
}  // namespace tellix
