/*
 * Checks the family, style hint and pixel height of the font WindowFont returns. Installed fonts
 * differ between machines, so the expected family is worked out at run time from the same font
 * database.
 */
#include "ui/window_font.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

namespace tellix {
namespace {

TEST(WindowFont, IsTheNamedFamilyOrTheDesktopsSansOrSerifAtThePixelHeight) {
  const QString sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  const struct {
    const char* family;
    int pixels;
    QFont::StyleHint hint;
  } kCases[] = {
      {"", 11, QFont::SansSerif},
      {"Tahoma", 11, QFont::SansSerif},
      {"MS Sans Serif", 11, QFont::SansSerif},
      {"Times New Roman", 16, QFont::Serif},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.family);
    const QString family = QString::fromLatin1(c.family);
    // The empty case calls WindowFont with no arguments, to cover both defaults; its 11 must
    // therefore equal kDefaultFontPixels.
    const QFont font = family.isEmpty() ? WindowFont() : WindowFont(family, c.pixels);
    EXPECT_EQ(font.pixelSize(), c.pixels);
    EXPECT_EQ(font.styleHint(), c.hint);
    // An installed family wins; otherwise the hint picks the sans or serif replacement, in the
    // order WindowFont tries them.
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
      EXPECT_EQ(font.families(), QStringList{family});
    else if (c.hint == QFont::SansSerif)
      EXPECT_EQ(font.families(), QStringList{sans});
    else if (QFontDatabase::hasFamily(QStringLiteral("Liberation Serif")))
      EXPECT_EQ(font.families(), QStringList{QStringLiteral("Liberation Serif")});
    else
      EXPECT_EQ(font.families(), QStringList{QStringLiteral("serif")});
  }
}

}  // namespace
}  // namespace tellix
