// A window takes the local files its filter takes, all or none, in the
// drag's order; anything else is left to the window below.
#include "ui/file_drop.h"

#include <gtest/gtest.h>

#include "ui/testing/dropped_files.h"

namespace tellix {
namespace {

TEST(FileDrop, TakesLocalFilesOfItsKindsOnly) {
  QWidget window;
  window.resize(100, 100);
  QStringList opened;
  AcceptFileDrops(
      window, [](const QString& path) { return HasExtension(path, {".pcc"}); },
      [&](const QStringList& paths) { opened = paths; });
  struct Case {
    const char* name;
    QList<QUrl> urls;
    bool taken;
  };
  const Case cases[] = {
      {"two of its kind, one in capitals",
       {QUrl::fromLocalFile("/data/b ä.pcc"), QUrl::fromLocalFile("/data/a.PCC")},
       true},
      {"one of another kind",
       {QUrl::fromLocalFile("/data/a.pcc"), QUrl::fromLocalFile("/x.nef")},
       false},
      {"not a local file", {QUrl("https://example.org/a.pcc")}, false},
      {"nothing", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    EXPECT_EQ(DropOn(window, c.urls), c.taken);
    if (c.taken) {
      EXPECT_EQ(opened, (QStringList{"/data/b ä.pcc", "/data/a.PCC"}));
    } else {
      EXPECT_TRUE(opened.isEmpty());
    }
  }
}

}  // namespace
}  // namespace tellix
