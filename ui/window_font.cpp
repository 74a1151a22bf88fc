#include "ui/window_font.h"

#include <QApplication>
#include <QFontDatabase>

namespace tellix {
namespace {

bool IsSerifFamily(const QString& family) {
  return family == QLatin1String("Times New Roman") || family == QLatin1String("Times");
}

// The desktop's own sans font is the application's general font; fontconfig
// names its serif font "serif".
QString DesktopFamily(bool serif) {
  return serif ? QStringLiteral("serif")
               : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

QFont WindowFont(const QString& family, int pixelHeight) {
  const bool serif = IsSerifFamily(family);
  QFont font;
  font.setFamilies(!family.isEmpty() && QFontDatabase::hasFamily(family)
                       ? QStringList{family}
                       : QStringList{DesktopFamily(serif)});
  font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

void UseProgramFont(const QFont& font) {
  QApplication::setFont(font);
}

}  // namespace tellix
