// The start of a viewer program: the application, its title and the viewer
// frame's window over the program's own part.
#pragma once

#include <memory>

#include "viewers/viewer_program.h"

namespace tellix {

// Runs the program until its window closes; the result is main's.
int RunViewer(int argc, char** argv, std::unique_ptr<ViewerProgram> program);

}  // namespace tellix
