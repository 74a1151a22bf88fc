// The module of the commands that draw: trace reads images, pages, shapes,
// morphospace and cluster draw pages and plots, and run does all of the
// pipeline.
#include <cstring>

#include "cli/cluster_command.h"
#include "cli/command_table.h"
#include "cli/morphospace_command.h"
#include "cli/pages_command.h"
#include "cli/run_command.h"
#include "cli/shapes_command.h"
#include "cli/trace_command.h"

extern "C" [[gnu::visibility("default")]] tellix::CommandRun TellixDrawingCommand(
    const char* name) {
  static const tellix::Command kCommands[] = {
      {"trace", tellix::RunTrace},
      {"pages", tellix::RunPages},
      {"morphospace", tellix::RunMorphospace},
      {"shapes", tellix::RunShapes},
      {"cluster", tellix::RunCluster},
      {"run", tellix::RunPipeline},
  };
  for (const auto& command : kCommands)
    if (std::strcmp(name, command.name) == 0) return command.run;
  return nullptr;
}
