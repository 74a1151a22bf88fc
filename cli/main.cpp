// tellix: the suite's batch front end, one subcommand per pipeline step.
#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/contours_command.h"
#include "cli/discriminate_command.h"
#include "cli/efa_command.h"
#include "cli/harmonics_command.h"
#include "cli/merge_command.h"
#include "cli/pca_command.h"
#include "cli/report_command.h"
#include "cli/scores_command.h"

namespace {

using tellix::Command;

// In pipeline order; a command without a function is one of the module's.
const Command kCommands[] = {
    {"trace", nullptr},
    {"efa", tellix::RunEfa},
    {"pca", tellix::RunPca},
    {"scores", tellix::RunScores},
    {"contours", tellix::RunContours},
    {"harmonics", tellix::RunHarmonics},
    {"merge", tellix::RunMerge},
    {"report", tellix::RunReport},
    {"pages", nullptr},
    {"morphospace", nullptr},
    {"shapes", nullptr},
    {"discriminate", tellix::RunDiscriminate},
    {"run", nullptr},
};

int Usage() {
  std::cerr << "usage: tellix COMMAND ARGUMENTS...\ncommands:";
  for (const auto& command : kCommands) std::cerr << " " << command.name;
  std::cerr << "\n";
  return 2;
}

// The drawing command of that name from the module beside the suite's
// libraries, as the program's own library path has them: ../lib from the
// program's folder. Null, said on `err`, when the module cannot be loaded.
tellix::CommandFunction LoadDrawingCommand(const char* name) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path module =
      program.parent_path().parent_path() / "lib" / tellix::kDrawingModule;
  void* loaded = error ? nullptr : dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto entry =
      loaded ? reinterpret_cast<tellix::DrawingEntry>(dlsym(loaded, tellix::kDrawingEntry))
             : nullptr;
  const tellix::CommandFunction run = entry ? entry(name) : nullptr;
  if (!run) {
    const char* why = dlerror();
    std::cerr << "tellix: the commands that draw cannot be loaded (" << module.string()
              << (why ? std::string(": ") + why : std::string()) << ")\n";
  }
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const auto& command : kCommands) {
    if (std::strcmp(argv[1], command.name) != 0) continue;
    const tellix::CommandFunction run = command.run ? command.run : LoadDrawingCommand(argv[1]);
    return run ? run(args, std::cout, std::cerr) : 1;
  }
  std::cerr << "tellix: unknown command " << argv[1] << "\n";
  return Usage();
}
