/*
 * Joins the suite's caption prefix and a program's Latin-1 name into one string.
 */
#include "ui/program_identity.h"

#include "ui/suite_identity.h"

namespace tellix {

QString MainFormCaption(const ProgramIdentity& identity) {
  return QString::fromStdString(kSuiteCaptionPrefix) + QString::fromLatin1(identity.name);
}

}  // namespace tellix
