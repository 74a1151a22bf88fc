/*
 * Checks in child processes that a signal removes a registered folder and file, still ends the
 * process, and leaves an unregistered folder alone. The parent looks into the base folder
 * afterwards. FreshBase has to run before the child starts, because the child inherits TEMP from
 * it.
 */
#include "formats/files/removal_on_signal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <fstream>

#include "formats/files/private_folder.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// The folder the test's temporary folders are made in, emptied first.
fs::path FreshBase(const char* name) {
  // Read once, before setenv changes TEMP: asked again, the library could return the previous
  // base, which is removed by then.
  static const fs::path root = fs::temp_directory_path();
  const fs::path base = root / (name + std::to_string(getpid()));
  fs::remove_all(base);
  fs::create_directory(base);
  setenv("TEMP", base.c_str(), 1);
  return base;
}

// A registered folder holding files and a registered file beside it, and
// the process then ended by `signal`.
[[noreturn]] void FillAndSignal(int signal) {
  PrivateFolder folder("tellix_signal_");
  RemovalOnSignal removal(folder.path());
  for (const char* name : {"~work1.bmp", "~work1.r", ".~work1.bmp.Ab12Cd"})
    std::ofstream(folder.path() / name) << "pixels";
  const fs::path output = folder.path().parent_path() / ".out.chc.Xy12Zw";
  std::ofstream(output) << "half";
  RemovalOnSignal outputRemoval(output);
  // The signal ends the process here without running destructors, so an empty base is the
  // handler's work. Should raise return, abort gives SIGABRT and the test fails.
  raise(signal);
  std::abort();
}

TEST(RemovalOnSignal, SigtermAndSigintRemoveTheFolderAndStillEndTheProcess) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const fs::path base = FreshBase("tellix_signal_base_");
    EXPECT_EXIT(FillAndSignal(signal), ::testing::KilledBySignal(signal), "");
    EXPECT_TRUE(fs::is_empty(base));
    fs::remove_all(base);
  }
}

TEST(RemovalOnSignal, AFolderNoLongerRegisteredIsLeftToItsOwner) {
  const fs::path base = FreshBase("tellix_signal_base_");
  EXPECT_EXIT(
      {
        PrivateFolder folder("tellix_signal_");
        { RemovalOnSignal removal(folder.path()); }
        raise(SIGTERM);
      },
      ::testing::KilledBySignal(SIGTERM), "");
  // PrivateFolder's destructor never ran either, so with the slot released nothing removed the
  // folder.
  EXPECT_FALSE(fs::is_empty(base));
  fs::remove_all(base);
}

}  // namespace
}  // namespace tellix
