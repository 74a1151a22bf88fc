#include "ui/suite_icons.h"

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

}  // namespace

QString SuiteIconPath(SuiteIcon icon) {
  return QStringLiteral(":/tellix/icons/%1.svg").arg(QLatin1String(Entry(icon).file));
}

QIcon SuiteIconOf(SuiteIcon icon) {
  static const bool registered = (RegisterSuiteIcons(), true);
  (void)registered;
  const QIcon ours(SuiteIconPath(icon));
  const char* theme = Entry(icon).theme;
  return theme ? QIcon::fromTheme(QString::fromLatin1(theme), ours) : ours;
}

}  // namespace tellix
