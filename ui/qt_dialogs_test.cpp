// Drives the real Qt dialogs: a timer finds the modal dialog once the call
// under test has shown it, checks how it was set up and answers it.
#include "ui/qt_dialogs.h"

#include <functional>

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/testing/test_printers.h"

namespace tellix {
namespace {

// Runs `act` on the next modal dialog of type T as soon as it is shown.
template <typename T>
void WhenShown(std::function<void(T*)> act) {
  // Has no parent, so each of the two ways out below must delete it itself.
  auto* timer = new QTimer;
  // Held by a shared pointer because WhenShown returns before the first timeout; a plain local
  // would be gone by the time the lambda counts.
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    QWidget* modal = QApplication::activeModalWidget();
    // The cast gives null both when no modal widget is up and when it is of another type, so
    // either one counts as a missed try.
    if (T* dialog = qobject_cast<T*>(modal)) {
      timer->deleteLater();
      // Stopped before act runs. deleteLater only marks the timer for deletion, and if act entered
      // an event loop of its own a running timer could fire again and answer a second dialog.
      timer->stop();
      act(dialog);
    } else if (++*tries > 500) {
      // Gives up on the 501st miss, which at one try every 10 ms is about five seconds.
      timer->deleteLater();
      timer->stop();
      ADD_FAILURE() << "the expected dialog was not shown";
      // Closes whatever modal widget is in the way, since the call under test would otherwise stay
      // blocked in exec and the test would hang.
      if (modal) modal->close();
    }
  });
  timer->start(10);
}

TEST(QtDialogsTest, MessageBoxShowsTheMessageAndMapsEveryAnswer) {
  using B = QMessageBox;
  constexpr auto kEscape = B::NoButton;  // press Escape instead of clicking
  // One box to show: buttons and icon go into ShowMessage, shown, first and qtIcon are what the Qt
  // box must then have, and click leads to answer.
  struct Case {
    MessageButtons buttons;
    MessageIcon icon;
    B::StandardButtons shown;
    B::StandardButton first;
    B::StandardButton click;
    MessageAnswer answer;
    B::Icon qtIcon;
  };
  const Case kCases[] = {
      {MessageButtons::Ok, MessageIcon::None, B::Ok, B::Ok, B::Ok, MessageAnswer::Ok, B::NoIcon},
      {MessageButtons::Ok, MessageIcon::Information, B::Ok, B::Ok, kEscape, MessageAnswer::Ok,
       B::Information},
      {MessageButtons::OkCancel, MessageIcon::Warning, B::Ok | B::Cancel, B::Ok, B::Ok,
       MessageAnswer::Ok, B::Warning},
      {MessageButtons::OkCancel, MessageIcon::Error, B::Ok | B::Cancel, B::Ok, B::Cancel,
       MessageAnswer::Cancel, B::Critical},
      {MessageButtons::OkCancel, MessageIcon::Question, B::Ok | B::Cancel, B::Ok, kEscape,
       MessageAnswer::Cancel, B::Question},
      {MessageButtons::YesNo, MessageIcon::Question, B::Yes | B::No, B::Yes, B::Yes,
       MessageAnswer::Yes, B::Question},
      {MessageButtons::YesNo, MessageIcon::Question, B::Yes | B::No, B::Yes, B::No,
       MessageAnswer::No, B::Question},
      {MessageButtons::YesNo, MessageIcon::Question, B::Yes | B::No, B::Yes, kEscape,
       MessageAnswer::No, B::Question},
      {MessageButtons::YesNoCancel, MessageIcon::Warning, B::Yes | B::No | B::Cancel, B::Yes,
       B::Yes, MessageAnswer::Yes, B::Warning},
      {MessageButtons::YesNoCancel, MessageIcon::Warning, B::Yes | B::No | B::Cancel, B::Yes, B::No,
       MessageAnswer::No, B::Warning},
      {MessageButtons::YesNoCancel, MessageIcon::Warning, B::Yes | B::No | B::Cancel, B::Yes,
       B::Cancel, MessageAnswer::Cancel, B::Warning},
      {MessageButtons::YesNoCancel, MessageIcon::Warning, B::Yes | B::No | B::Cancel, B::Yes,
       kEscape, MessageAnswer::Cancel, B::Warning},
  };
  QtDialogs dialogs;
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.buttons) + " clicking " + std::to_string(c.click));
    // Armed before ShowMessage, which blocks until the box closes; the timer fires inside that
    // call's event loop. For the same reason the lambda can hold c by reference.
    WhenShown<QMessageBox>([&c](QMessageBox* box) {
      EXPECT_EQ(box->windowTitle(), "Harmonex");
      EXPECT_EQ(box->text(), "Overwrite out.nef?");
      EXPECT_EQ(box->icon(), c.qtIcon);
      EXPECT_EQ(box->standardButtons(), c.shown);
      EXPECT_EQ(box->defaultButton(), box->button(c.first));
      // Escape takes a different path from a click and must still give the dismissed answer: Ok
      // for a lone Ok, Cancel where there is a Cancel button, and No for Yes/No.
      if (c.click == kEscape) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->button(c.click)->click();
      }
    });
    EXPECT_EQ(dialogs.ShowMessage(nullptr, "Overwrite out.nef?", "Harmonex", c.icon, c.buttons),
              c.answer);
  }
}

// A short text under a long caption: the box is as wide as the caption in
// bold with the title bar's buttons beside it.
TEST(QtDialogsTest, MessageBoxIsWideEnoughForItsCaption) {
  const struct {
    const char* text;
    const char* caption;
  } kCases[] = {{"End of data!", "Message"},
                {"Tellix 1.3", "About Stepplo"},
                {"x", "Tellix 1.3 - Harmonex Initialize Dialog"}};
  QtDialogs dialogs;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    // Filled in while the box is up, because it no longer exists once ShowMessage returns. If no
    // box appears, both stay 0 and the comparison holds, so the failure is then the one WhenShown
    // reports.
    int width = 0, needed = 0;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      QFont bold = box->font();
      bold.setBold(true);
      // The same sum as in FitTitle, with the same constant; a change to how the width is worked
      // out there has to be made here too.
      needed = QFontMetrics(bold).horizontalAdvance(c.caption) + kTitleBarDecoration;
      width = box->width();
      box->button(QMessageBox::Ok)->click();
    });
    dialogs.ShowMessage(nullptr, c.text, c.caption, MessageIcon::None);
    EXPECT_GE(width, needed);
  }
}

// Goes through each case twice, once accepting and once cancelling, and checks both the dialog's
// settings and what the call returns.
TEST(QtDialogsTest, FileDialogsAreSetUpFromTheOptions) {
  enum class Call { Open, OpenMany, Save };
  struct Case {
    const char* name;
    Call call;
    bool mustExist;
    bool overwritePrompt;
    const char* preset;
    QFileDialog::AcceptMode acceptMode;
    QFileDialog::FileMode fileMode;
    bool confirmOverwrite;
  };
  // The open rows expect confirmOverwrite true although their overwritePrompt is false, because
  // only SaveFileName passes that option on. The row for several files expects ExistingFiles with
  // mustExist false, since OpenFileNames does not look at mustExist.
  const Case kCases[] = {
      {"open any", Call::Open, false, false, "in.chc", QFileDialog::AcceptOpen,
       QFileDialog::AnyFile, true},
      {"open existing", Call::Open, true, false, "in.chc", QFileDialog::AcceptOpen,
       QFileDialog::ExistingFile, true},
      {"open several", Call::OpenMany, false, false, "in.chc", QFileDialog::AcceptOpen,
       QFileDialog::ExistingFiles, true},
      {"save asking", Call::Save, false, true, "new.chc", QFileDialog::AcceptSave,
       QFileDialog::AnyFile, true},
      {"save silently", Call::Save, false, false, "new.chc", QFileDialog::AcceptSave,
       QFileDialog::AnyFile, false},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The modes for existing files refuse to accept a name that is not there, so in.chc is created
  // to let those dialogs close. The save cases use new.chc, which does not exist, so no overwrite
  // question gets in the way.
  QFile existing(dir.filePath("in.chc"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();

  QtDialogs dialogs;
  for (const Case& c : kCases) {
    for (bool accept : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (accept ? " accepted" : " cancelled"));
      const FileDialogOptions options{.title = "Load Chain Code",
                                      .filter = "CHainCode(CHC) File(s)|*.chc|All File(s)|*.*",
                                      .fileName = c.preset,
                                      .directory = dir.path(),
                                      .mustExist = c.mustExist,
                                      .overwritePrompt = c.overwritePrompt};
      WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), options.title);
        // The filter pairs come out as Qt name filters: *.chc also gains its upper-case form, and
        // *.* becomes *, which matches names without a dot as well.
        EXPECT_EQ(dialog->nameFilters(),
                  QStringList({"CHainCode(CHC) File(s) (*.chc *.CHC)", "All File(s) (*)"}));
        // Compared in canonical form because the temporary directory may be reached through a
        // symbolic link.
        EXPECT_EQ(dialog->directory().canonicalPath(), QDir(dir.path()).canonicalPath());
        EXPECT_EQ(dialog->acceptMode(), c.acceptMode);
        EXPECT_EQ(dialog->fileMode(), c.fileMode);
        EXPECT_EQ(dialog->testOption(QFileDialog::DontConfirmOverwrite), !c.confirmOverwrite);
        // QFileDialog hides accept(); QDialog's runs the file dialog's own checks.
        QDialog* base = dialog;
        accept ? base->accept() : base->reject();
      });
      // Single names are wrapped in a list of one, so that the three calls can share the
      // comparisons below.
      std::optional<QStringList> chosen;
      switch (c.call) {
        case Call::Open:
          if (auto name = dialogs.OpenFileName(nullptr, options)) chosen = QStringList{*name};
          break;
        case Call::OpenMany:
          chosen = dialogs.OpenFileNames(nullptr, options);
          break;
        case Call::Save:
          if (auto name = dialogs.SaveFileName(nullptr, options)) chosen = QStringList{*name};
          break;
      }
      if (accept) {
        EXPECT_EQ(chosen, QStringList{dir.filePath(c.preset)});
      } else {
        // Cancelling must give nullopt, which is not the same as an engaged but empty list.
        EXPECT_EQ(chosen, std::nullopt);
      }
    }
  }
}

}  // namespace
}  // namespace tellix
