#include "ui/window_font.h"

#include <QApplication>
#include <QFontDatabase>

namespace tellix {
namespace {

bool IsSerifFamily(const QString& family) {
  return family == QLatin1String("Times New Roman") || family == QLatin1String("Times");
}

// The desktop's own sans font is the application's general font. For the
// serif Times New Roman, Liberation Serif has the same metrics, so text
// takes the room the windows and pages were laid out for; without it,
// fontconfig's "serif".
QString DesktopFamily(bool serif) {
  if (!serif) return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  const QString metricTwin = QStringLiteral("Liberation Serif");
  return QFontDatabase::hasFamily(metricTwin) ? metricTwin : QStringLiteral("serif");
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
