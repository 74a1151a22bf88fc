// The desktop's usual keys for the usual commands (Ctrl+O open, Ctrl+S save,
// Ctrl+P print, Ctrl+Q quit), given beside the keys a program's own menus
// already have, which stay. They are set as such rather than taken from the
// platform's bindings, which some platforms leave empty.
#pragma once

#include <QAction>

namespace tellix {

enum class UsualCommand { Open, Save, Print, Quit };

// Adds the usual key of `command` to those of `action`.
void AddStandardKey(QAction* action, UsualCommand command);

}  // namespace tellix
