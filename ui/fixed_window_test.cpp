#include "ui/fixed_window.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "ui/about_box.h"

namespace tellix {
namespace {

// What the platform window of a shown `window` tells the window manager:
// a title with the system menu and the close button, a minimise button on
// a main window only, no maximise button, and equal least and largest
// sizes.
void ExpectFixed(QWidget& window, Qt::WindowType type, QSize size) {
  window.show();
  const QWindow* platform = window.windowHandle();
  ASSERT_NE(platform, nullptr);
  const Qt::WindowFlags flags = platform->flags();
  EXPECT_EQ(platform->type(), type);
  for (const Qt::WindowType hint :
       {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint})
    EXPECT_TRUE(flags.testFlag(hint)) << hint;
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), type == Qt::Window);
  EXPECT_EQ(platform->minimumSize(), size);
  EXPECT_EQ(platform->maximumSize(), size);
}

TEST(FixedWindowFlags, AskForNoMaximiseButtonOnAnyKindOfWindow) {
  for (const Qt::WindowType type : {Qt::Dialog, Qt::Tool, Qt::Window}) {
    SCOPED_TRACE(type);
    QWidget window(nullptr, FixedWindowFlags(type));
    window.setFixedSize(234, 146);
    ExpectFixed(window, type, QSize(234, 146));
  }
  // Without them a main window asks for one.
  QWidget plain;
  plain.show();
  EXPECT_TRUE(plain.windowHandle()->flags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(FixedWindowFlags, HoldForTheAboutBoxOfEveryProgram) {
  constexpr ProgramIdentity identity = {"Tellix - Probe",
                                        "Probe",
                                        "About Probe",
                                        nullptr,
                                        "Last Update: 2006.12.25",
                                        &StyleIcon<QStyle::SP_DesktopIcon>};
  AboutBox about(identity);
  ExpectFixed(about, Qt::Dialog, about.size());
}

}  // namespace
}  // namespace tellix
