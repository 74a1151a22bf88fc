// make_manuals OUT_DIR: writes the manual pages (OUT_DIR/man/man1) and the
// bash completion files (OUT_DIR/bash-completion/completions) of tellix and
// the window programs, from their tables. Run by the build.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli/bash_completion.h"
#include "cli/manual_page.h"

namespace fs = std::filesystem;

namespace {

// Closes the stream before testing it, so a failed open, a failed write and a failed flush of the
// last buffered bytes all show in the one check below. After a failed open, `write` still runs,
// but its output goes nowhere.
template <typename Writer>
bool WriteFile(const fs::path& path, Writer write) {
  std::ofstream out(path, std::ios::binary);
  write(out);
  out.close();
  if (!out) std::cerr << "make_manuals: cannot write " << path.string() << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_manuals OUT_DIR\n";
    return 2;
  }
  const fs::path man = fs::path(argv[1]) / "man" / "man1";
  const fs::path completions = fs::path(argv[1]) / "bash-completion" / "completions";
  std::error_code error;
  // A folder that cannot be made is not reported here; the first WriteFile into it then fails to
  // open its file and names the path.
  fs::create_directories(man, error);
  fs::create_directories(completions, error);
  bool written = WriteFile(man / "tellix.1", tellix::WriteTellixManual) &&
                 WriteFile(completions / "tellix", tellix::WriteTellixCompletion);
  for (const tellix::WindowProgramSpec* program : tellix::WindowPrograms()) {
    const std::string name = program->name;
    // Once one file has failed, `&&` skips the remaining writes and the exit status is 1.
    written = written &&
              WriteFile(man / (name + ".1"),
                        [&](std::ostream& out) { tellix::WriteProgramManual(*program, out); }) &&
              WriteFile(completions / name,
                        [&](std::ostream& out) { tellix::WriteProgramCompletion(*program, out); });
  }
  return written ? 0 : 1;
}
