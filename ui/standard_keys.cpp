/*
 * Appends a command's usual shortcut to an action's own.
 */
#include "ui/standard_keys.h"

#include <QKeySequence>

namespace tellix {
namespace {

QKeySequence UsualKey(UsualCommand command) {
  switch (command) {
    case UsualCommand::Open:
      return QKeySequence(Qt::CTRL | Qt::Key_O);
    case UsualCommand::Save:
      return QKeySequence(Qt::CTRL | Qt::Key_S);
    case UsualCommand::Print:
      return QKeySequence(Qt::CTRL | Qt::Key_P);
    case UsualCommand::Quit:
      // Quit takes the return below, which also gives the function a result on every path.
      break;
  }
  return QKeySequence(Qt::CTRL | Qt::Key_Q);
}

}  // namespace

void AddStandardKey(QAction* action, UsualCommand command) {
  // setShortcuts replaces the whole list, so the present keys are read first and stay ahead of the
  // new one.
  QList<QKeySequence> keys = action->shortcuts();
  if (!keys.contains(UsualKey(command))) keys << UsualKey(command);
  action->setShortcuts(keys);
}

}  // namespace tellix
