// tellix: the suite's batch front end, one subcommand per pipeline step.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_list.h"
#include "cli/command_table.h"
#include "ui/program_options.h"

namespace {

using tellix::CommandSpec;

// The commands, each with its summary: what `tellix --help` prints.
void WriteCommands(std::ostream& out) {
  out << "usage: " << tellix::kProgramName << " COMMAND [ARGUMENT]...\n"
      << "       " << tellix::kProgramName << " help [COMMAND] | --help | --version\n"
      << "\ncommands:\n";
  for (const CommandSpec* cmd : tellix::CommandSpecs()) {
    const std::string name = cmd->name;
    out << "  " << name << std::string(name.size() < 14 ? 14 - name.size() : 1, ' ') << cmd->summary
        << "\n";
  }
  out << "\n'" << tellix::kProgramName << " COMMAND --help' shows a command's options.\n";
}

int Usage(const std::string& message) {
  std::cerr << tellix::kProgramName << ": " << message << "\n";
  WriteCommands(std::cerr);
  return 2;
}

// The drawing command of that name from the module beside the suite's
// libraries, as the program's own library path has them: ../lib from the
// program's folder. Null, said on `err`, when the module cannot be loaded.
tellix::CommandRun LoadDrawingCommand(const char* name) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path module =
      program.parent_path().parent_path() / "lib" / tellix::kDrawingModule;
  void* loaded = error ? nullptr : dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto entry =
      loaded ? reinterpret_cast<tellix::DrawingEntry>(dlsym(loaded, tellix::kDrawingEntry))
             : nullptr;
  const tellix::CommandRun run = entry ? entry(name) : nullptr;
  if (!run) {
    const char* why = dlerror();
    std::cerr << "tellix: the commands that draw cannot be loaded (" << module.string()
              << (why ? std::string(": ") + why : std::string()) << ")\n";
  }
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("a command is needed");
  const std::string first = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (first == "--help" || first == "-h" || (first == "help" && args.empty())) {
    WriteCommands(std::cout);
    return 0;
  }
  if (first == "--version") {
    std::cout << tellix::VersionLine(tellix::kProgramName) << "\n";
    return 0;
  }
  if (first == "help") {
    if (args.size() > 1) return Usage("help takes one command");
    const CommandSpec* cmd = tellix::FindCommandSpec(args.front());
    if (!cmd) return Usage("unknown command " + args.front());
    tellix::WriteHelp(*cmd, std::cout);
    return 0;
  }
  const CommandSpec* cmd = tellix::FindCommandSpec(first);
  if (!cmd) return Usage("unknown command " + first);
  if (tellix::AsksForHelp(*cmd, args)) {
    tellix::WriteHelp(*cmd, std::cout);
    return 0;
  }
  const tellix::CommandRun run = cmd->run ? cmd->run : LoadDrawingCommand(cmd->name);
  return run ? run(args, std::cout, std::cerr) : 1;
}
