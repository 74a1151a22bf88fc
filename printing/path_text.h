// The extension of a file name as Pagette tells the kind of a file by it.
#pragma once

#include <QString>

namespace tellix {

// The extension of the file name with its dot, as the program start checks
// it: from the last dot of the name, empty without one.
inline QString Extension(const QString& path) {
  const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot);
}

}  // namespace tellix
