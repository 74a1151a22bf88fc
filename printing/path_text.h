// File names as the windows take them from dialogs and the command line.
#pragma once

#include <filesystem>

#include <QFile>
#include <QString>

namespace tellix {

// The path in the file system's own encoding.
inline std::filesystem::path LocalPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The extension of the file name with its dot, as the program start checks
// it: from the last dot of the name, empty without one.
inline QString Extension(const QString& path) {
  const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot);
}

}  // namespace tellix
