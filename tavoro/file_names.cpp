/*
 * Compares two file names for identity and finds the Pagette program.
 */
#include "tavoro/file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "formats/files/same_file.h"
#include "tavoro/tavoro_texts.h"

namespace tellix::tavoro {

bool IsSameFile(const QString& output, const QString& input) {
  return SameFile(output.toStdString(), input.toStdString());
}

QString PagetteProgram() {
  const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(kPagetteProgram));
  // A directory or a file without execute permission is passed over; the bare name leaves the
  // search to the start.
  return beside.isFile() && beside.isExecutable() ? beside.filePath() : kPagetteProgram;
}

}  // namespace tellix::tavoro
