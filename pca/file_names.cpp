/*
 * Derives output file names from input names, compares files and locates the viewer program.
 */
#include "pca/file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "formats/files/same_file.h"
#include "pca/tavoro_texts.h"

namespace tellix::tavoro {
namespace {

// Where the file name's extension starts, or -1 when it has none.
qsizetype ExtensionStart(const QString& path) {
  const qsizetype nameStart = path.lastIndexOf('/') + 1;
  const qsizetype dot = path.lastIndexOf('.');
  // Dots in directory names lie before the name's start, and a leading dot as in ".hidden" lies on
  // it; neither counts as an extension.
  return dot > nameStart ? dot : -1;
}

}  // namespace

QString WithExtension(const QString& path, const QString& extension) {
  // Without this, an empty path would become a bare extension.
  if (path.isEmpty()) return {};
  const qsizetype dot = ExtensionStart(path);
  return (dot < 0 ? path : path.left(dot)) + extension;
}

QString WithDefaultExtension(const QString& name, const QString& extension) {
  return ExtensionStart(name) < 0 ? name + extension : name;
}

bool IsSameFile(const QString& output, const QString& input) {
  return SameFile(output.toStdString(), input.toStdString());
}

QString PagetteProgram() {
  const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(kPagetteProgram));
  // The bare name is the fallback when no executable file lies beside this program.
  return beside.isFile() && beside.isExecutable() ? beside.filePath() : kPagetteProgram;
}

}  // namespace tellix::tavoro
