/*
 * Attaches an event filter to a window, so that it takes file drops without subclassing. Drag and
 * drop events pass through the same check, which turns the mime data into paths and yields an
 * empty list for a refusal.
 */
#include "ui/file_drop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tellix {
namespace {

class FileDropFilter : public QObject {
 public:
  // The window is the parent, so the filter lives as long as the window and whatever the callbacks
  // capture must last as long.
  FileDropFilter(QWidget& window, std::function<bool(const QString&)> accepts,
                 std::function<void(const QStringList&)> open)
      : QObject(&window), accepts_(std::move(accepts)), open_(std::move(open)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      // Returning false passes the event on to the window's own handling.
      if (Taken(*drag->mimeData()).isEmpty()) return false;
      drag->acceptProposedAction();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList paths = Taken(*drop->mimeData());
      if (paths.isEmpty()) return false;
      drop->acceptProposedAction();
      // Runs inside the drop event, so the handler returns only after the files have been dealt
      // with.
      open_(paths);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QStringList Taken(const QMimeData& data) const {
    const QStringList paths = DroppedFiles(data);
    // One refused path empties the whole list, so a mixed drag is never opened in part.
    for (const QString& path : paths)
      if (!accepts_(path)) return {};
    return paths;
  }

  std::function<bool(const QString&)> accepts_;
  std::function<void(const QStringList&)> open_;
};

}  // namespace

void AcceptFileDrops(QWidget& window, std::function<bool(const QString& path)> accepts,
                     std::function<void(const QStringList& paths)> open) {
  window.setAcceptDrops(true);
  window.installEventFilter(new FileDropFilter(window, std::move(accepts), std::move(open)));
}

QStringList DroppedFiles(const QMimeData& data) {
  QStringList paths;
  for (const QUrl& url : data.urls()) {
    if (!url.isLocalFile()) return {};
    paths << url.toLocalFile();
  }
  return paths;
}

bool HasExtension(const QString& path, const QStringList& extensions) {
  // Compares plain endings, so an extension needs its dot: "pcc" would also match "/data/xpcc".
  for (const QString& extension : extensions)
    if (path.endsWith(extension, Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace tellix
