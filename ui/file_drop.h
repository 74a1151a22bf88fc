// Files dropped on a window from a file manager, taken as its open command
// takes a chosen file.
#pragma once

#include <functional>

#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace tellix {

// Lets `window` take drops: a drag is taken when it brings local files and
// `accepts` takes every one of them (by name, as the open dialog's filter
// would); the drop hands their paths, in the drag's order, to `open`.
void AcceptFileDrops(QWidget& window, std::function<bool(const QString& path)> accepts,
                     std::function<void(const QStringList& paths)> open);

// The local files a drag brings; empty when it brings anything else.
QStringList DroppedFiles(const QMimeData& data);

// True when `path` ends in one of `extensions` (".pcc", ...), in any case.
bool HasExtension(const QString& path, const QStringList& extensions);

}  // namespace tellix
