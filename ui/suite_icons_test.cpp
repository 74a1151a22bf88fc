// Every icon of the suite is drawn from its own resource, and its disabled
// look can be told from the enabled one.
#include "ui/suite_icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace tellix {
namespace {

int InkedPixels(const QImage& image) {
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
  return inked;
}

TEST(SuiteIcons, EachIsDrawnAndLooksDisabledWhenDisabled) {
  SuiteIconOf(SuiteIcon::Open);  // registers the resources
  for (int i = 0; i <= static_cast<int>(SuiteIcon::Start); ++i) {
    const QString path = SuiteIconPath(static_cast<SuiteIcon>(i));
    SCOPED_TRACE(path.toStdString());
    const QIcon icon(path);
    const QImage normal = icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
    EXPECT_GT(InkedPixels(normal), 24);
    EXPECT_NE(normal, disabled);
  }
}

}  // namespace
}  // namespace tellix
