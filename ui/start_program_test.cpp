#include "ui/start_program.h"

#include "ui/testing/recorded_program_starts.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace tellix {
namespace {

// Needed because StartProgram returns before the program has done its work. Polls 500 times, 10 ms
// apart, so for about five seconds.
bool WaitForFile(const QString& path) {
  for (int i = 0; i < 500; ++i) {
    if (QFileInfo::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(StartProgramTest, PassesAnArgumentWithSpacesAndShellCharactersUnchanged) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Through a shell this would touch "a" and "b" and expand $HOME; the
  // program runs in `dir`, so a stray file shows up in the listing below.
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  const QString name = QStringLiteral("a b;c $HOME 'q' \"d\" *.txt");
  const bool started = StartProgram(QStringLiteral("/usr/bin/touch"), {dir.filePath(name)});
  const bool created = started && WaitForFile(dir.filePath(name));
  // Restored before the assertions, since a failing ASSERT leaves the test at once and would keep
  // the process in a directory about to be removed.
  QDir::setCurrent(previous);
  ASSERT_TRUE(started);
  ASSERT_TRUE(created);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{name});
}

TEST(StartProgramTest, FailsForAMissingProgram) {
  EXPECT_FALSE(StartProgram(QStringLiteral("/nonexistent/tellix-missing"), {}));
  EXPECT_FALSE(StartProgram(QStringLiteral("tellix-missing-program-name"), {}));
}

TEST(StartProgramTest, ATestStarterRecordsAndStartsNothing) {
  {
    RecordedProgramStarts recorded;
    EXPECT_TRUE(StartProgram(QStringLiteral("/nonexistent/viewer"), {QStringLiteral("a;b")}));
    ASSERT_EQ(recorded.starts().size(), 1u);
    EXPECT_EQ(recorded.starts()[0].program, QStringLiteral("/nonexistent/viewer"));
    EXPECT_EQ(recorded.starts()[0].arguments, QStringList{QStringLiteral("a;b")});
  }
  // The recorder's destructor has put the real starter back, so the path that succeeded above now
  // fails.
  EXPECT_FALSE(StartProgram(QStringLiteral("/nonexistent/viewer"), {}));
}

// The desktop's opener ends with a failure when it finds no program for a
// file: the window hears of it, with what the opener said.
TEST(StartProgramTest, AProgramHandingOnTellsOfItsFailure) {
  struct Case {
    const char* name;
    QString program;
    QStringList arguments;
    bool fails;
    QString said;
  };
  const Case cases[] = {
      {"ends well", "/bin/sh", {"-c", "exit 0"}, false, ""},
      {"ends badly",
       "/bin/sh",
       {"-c", "echo no program for it >&2; exit 3"},
       true,
       "no program for it"},
      {"missing", "/nonexistent/opener", {}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QObject owner;
    std::optional<QString> why;
    StartHandingOn(c.program, c.arguments, &owner, [&](const QString& said) { why = said; });
    const bool ended =
        QTest::qWaitFor([&] { return why.has_value() || owner.children().isEmpty(); });
    ASSERT_TRUE(ended);
    EXPECT_EQ(why.has_value(), c.fails);
    if (c.fails && !c.said.isEmpty()) {
      EXPECT_EQ(*why, c.said);
    }
  }
}

}  // namespace
}  // namespace tellix
