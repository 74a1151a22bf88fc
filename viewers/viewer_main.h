// The start of a viewer program: the application, its title and the viewer
// frame's window over the program's own part.
#pragma once

#include <memory>

#include "viewers/viewer_program.h"

namespace tellix {

// Gives the application the program's name as its title. Not as a display
// name: on X11 and Wayland Qt appends that to the caption of every dialog and
// message box, which must read exactly as they are set.
void SetApplicationTitle(const ViewerProgram& program);

// Runs the program until its window closes; the result is main's.
int RunViewer(int argc, char** argv, std::unique_ptr<ViewerProgram> program);

}  // namespace tellix
