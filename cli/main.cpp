// tellix: the suite's batch front end, one subcommand per pipeline step.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/contours_command.h"
#include "cli/discriminate_command.h"
#include "cli/efa_command.h"
#include "cli/harmonics_command.h"
#include "cli/merge_command.h"
#include "cli/morphospace_command.h"
#include "cli/pages_command.h"
#include "cli/pca_command.h"
#include "cli/report_command.h"
#include "cli/run_command.h"
#include "cli/scores_command.h"
#include "cli/trace_command.h"
#include "cli/shapes_command.h"

namespace {

// A subcommand's name and its function, which takes the arguments after that name, the output
// stream and the error stream, and returns the exit status of the process.
struct Command {
  const char* name;
  int (*run)(std::span<const std::string>, std::ostream&, std::ostream&);
};

// Serves both the lookup in main and the list in Usage, so a new subcommand needs an entry here to
// be reachable.
const Command kCommands[] = {
    {"trace", tellix::RunTrace},
    {"efa", tellix::RunEfa},
    {"pca", tellix::RunPca},
    {"scores", tellix::RunScores},
    {"contours", tellix::RunContours},
    {"harmonics", tellix::RunHarmonics},
    {"merge", tellix::RunMerge},
    {"report", tellix::RunReport},
    {"pages", tellix::RunPages},
    {"morphospace", tellix::RunMorphospace},
    {"shapes", tellix::RunShapes},
    {"discriminate", tellix::RunDiscriminate},
    {"run", tellix::RunPipeline},
};

int Usage() {
  std::cerr << "usage: tellix COMMAND ARGUMENTS...\ncommands:";
  for (const auto& command : kCommands) std::cerr << " " << command.name;
  std::cerr << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  // Relies on the argc test above, as the range starts at the third element. `tellix merge a.chc
  // -o b.chc` passes on a.chc, -o and b.chc; a command given alone gets an empty list.
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const auto& command : kCommands)
    if (std::strcmp(argv[1], command.name) == 0) return command.run(args, std::cout, std::cerr);
  std::cerr << "tellix: unknown command " << argv[1] << "\n";
  return Usage();
}
