#include "ui/suite_icons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

// The drawings live in a static library's resources, which are registered
// by hand; the macro must stand outside any namespace.
static void RegisterSuiteIcons() {
  Q_INIT_RESOURCE(suite_icons);
}

namespace tellix {
namespace {

struct IconEntry {
  const char* file;   // in the resources' icons/ folder, without ".svg"
  const char* theme;  // the freedesktop name of the same meaning, or null
};

// In the order of SuiteIcon.
constexpr IconEntry kIcons[] = {
    {"open", "document-open"},
    {"open-result", nullptr},
    {"close", "document-close"},
    {"save", "document-save-as"},
    {"print", "document-print"},
    {"print-setup", "document-page-setup"},
    {"options", nullptr},
    {"redraw", "view-refresh"},
    {"previous", "go-previous"},
    {"next", "go-next"},
    {"pca", nullptr},
    {"scores", nullptr},
    {"contours", nullptr},
    {"viewer", nullptr},
    {"report", nullptr},
    {"information", nullptr},
    {"image-before", nullptr},
    {"image-after", nullptr},
    {"zoom-in", "zoom-in"},
    {"zoom-out", "zoom-out"},
    {"zoom-original", "zoom-original"},
    {"discard", "edit-delete"},
    {"turn-right", "object-rotate-right"},
    {"turn-left", "object-rotate-left"},
    {"turn-half", nullptr},
    {"start", "media-playback-start"},
};

const IconEntry& Entry(SuiteIcon icon) {
  return kIcons[static_cast<int>(icon)];
}

constexpr int kSizes[] = {16, 24, 32, 48};
constexpr qreal kDisabledOpacity = 0.35;

// The style's disabled form only greys a picture, which leaves a dark one
// nearly as it was: it is faded too, so that a disabled command looks
// disabled.
QPixmap DisabledLook(const QPixmap& normal) {
  QStyleOption option;
  const QPixmap grey = QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option);
  QPixmap faded(grey.size());
  faded.setDevicePixelRatio(grey.devicePixelRatio());
  faded.fill(Qt::transparent);
  QPainter painter(&faded);
  painter.setOpacity(kDisabledOpacity);
  painter.drawPixmap(0, 0, grey);
  painter.end();
  return faded;
}

}  // namespace

QString SuiteIconPath(SuiteIcon icon) {
  return QStringLiteral(":/tellix/icons/%1.svg").arg(QLatin1String(Entry(icon).file));
}

QIcon SuiteIconOf(SuiteIcon icon) {
  static const bool registered = (RegisterSuiteIcons(), true);
  (void)registered;
  const QIcon ours(SuiteIconPath(icon));
  const char* theme = Entry(icon).theme;
  const QIcon chosen = theme ? QIcon::fromTheme(QString::fromLatin1(theme), ours) : ours;
  QIcon looks;
  for (const int side : kSizes) {
    const QPixmap normal = chosen.pixmap(side, side);
    looks.addPixmap(normal, QIcon::Normal);
    looks.addPixmap(DisabledLook(normal), QIcon::Disabled);
  }
  return looks;
}

}  // namespace tellix
