#include "ui/testing/scripted_dialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ui/app_dialogs.h"
#include "ui/qt_dialogs.h"
#include "ui/testing/scoped_app_dialogs.h"

namespace tellix {
namespace {

using Message = ScriptedDialogs::ShownMessage;

// Shared by the form and the test, so the recorded options can be compared whole with what the
// form passed.
const FileDialogOptions kSaveOptions{.title = "Save Chain Code",
                                     .filter = "CHainCode(CHC) File(s)|*.chc|All File(s)|*.*",
                                     .fileName = "shapes.chc",
                                     .overwritePrompt = true};

// A window as the programs write them: its handler asks AppDialogs().
class TSaveForm : public QDialog {
 public:
  // The form is the button's parent, so Qt deletes the button with it. The object name is what
  // findChild looks up in the test.
  TSaveForm() : btSave(new QPushButton("Save", this)) {
    btSave->setObjectName("btSave");
    connect(btSave, &QPushButton::clicked, this, &TSaveForm::btSaveClick);
  }

  QPushButton* btSave;

 private:
  // Asks up to three things in order, and a refusal at either of the first two ends the handler.
  // Cancelling the confirmation therefore means no file dialog, and cancelling the name means no
  // "Done" message.
  void btSaveClick() {
    if (AppDialogs().ShowMessage(this, "Save the chain codes?", "Confirm", MessageIcon::Question,
                                 MessageButtons::OkCancel) != MessageAnswer::Ok) {
      return;
    }
    const std::optional<QString> name = AppDialogs().SaveFileName(this, kSaveOptions);
    if (!name) return;
    AppDialogs().ShowMessage(this, "Saved " + *name, "Done", MessageIcon::Information);
  }
};

TEST(ScriptedDialogsTest, DrivesAWindowAndRecordsWhatItShowed) {
  // Must match the form's first message in text, caption, icon and buttons, since whole messages
  // are compared.
  const Message kConfirm{"Save the chain codes?", "Confirm", MessageIcon::Question,
                         MessageButtons::OkCancel};
  struct Case {
    const char* name;
    std::optional<MessageAnswer> confirm;  // nullopt: the default answer
    std::optional<QString> saveName;       // nullopt: nothing queued
    std::vector<Message> messages;
    bool askedForName;
  };
  const Case kCases[] = {
      {"confirmed and named",
       MessageAnswer::Ok,
       "/data/a b.chc",
       {kConfirm, {"Saved /data/a b.chc", "Done", MessageIcon::Information, MessageButtons::Ok}},
       true},
      {"default confirmation, name cancelled", std::nullopt, std::nullopt, {kConfirm}, true},
      {"confirmation cancelled", MessageAnswer::Cancel, "/data/unused.chc", {kConfirm}, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Declaration order matters: on leaving the loop body the form goes first, then the
    // installation is undone, and only then is the ScriptedDialogs object it pointed to destroyed.
    // A fresh object per case also keeps leftover answers from reaching the next one.
    ScriptedDialogs dialogs;
    ScopedAppDialogs installed(dialogs);
    if (c.confirm) dialogs.QueueMessageAnswer(*c.confirm);
    // Queued only when the case has a name, because queueing nullopt would be a scripted cancel
    // rather than an empty queue.
    if (c.saveName) dialogs.QueueSaveFileName(c.saveName);
    TSaveForm form;
    form.show();

    // The click is delivered synchronously, so btSaveClick has run to its end before the checks
    // below.
    QTest::mouseClick(form.findChild<QPushButton*>("btSave"), Qt::LeftButton);

    EXPECT_EQ(dialogs.messages(), c.messages);
    // Fatal on a mismatch, because the checks below index element 0.
    ASSERT_EQ(dialogs.fileDialogs().size(), c.askedForName ? 1u : 0u);
    if (c.askedForName) {
      EXPECT_EQ(dialogs.fileDialogs()[0].kind, ScriptedDialogs::FileDialogKind::Save);
      EXPECT_EQ(dialogs.fileDialogs()[0].options, kSaveOptions);
    }
    // The two flags agree for these cases only: the one case that does not reach the file dialog
    // leaves "/data/unused.chc" in the queue. A new case that cancels without queueing a name
    // would need its own expected value.
    EXPECT_EQ(dialogs.AllAnswersUsed(), c.askedForName);
  }
}

TEST(ScriptedDialogsTest, UnscriptedMessagesGetTheFirstButtonOrTheChosenDefault) {
  struct Case {
    MessageButtons buttons;
    std::optional<MessageAnswer> setDefault;
    MessageAnswer answer;
  };
  const Case kCases[] = {
      {MessageButtons::Ok, std::nullopt, MessageAnswer::Ok},
      {MessageButtons::OkCancel, std::nullopt, MessageAnswer::Ok},
      {MessageButtons::YesNo, std::nullopt, MessageAnswer::Yes},
      {MessageButtons::YesNoCancel, std::nullopt, MessageAnswer::Yes},
      {MessageButtons::YesNo, MessageAnswer::No, MessageAnswer::No},
      {MessageButtons::YesNoCancel, MessageAnswer::Cancel, MessageAnswer::Cancel},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.buttons));
    ScriptedDialogs dialogs;
    // Passing nullopt keeps the first-button rule, so YesNo gives Yes; passing No makes the same
    // box give No.
    dialogs.SetDefaultMessageAnswer(c.setDefault);
    EXPECT_EQ(dialogs.ShowMessage(nullptr, "?", "", MessageIcon::None, c.buttons), c.answer);
    // Asked a second time to show that a default, unlike a queued answer, is not used up.
    EXPECT_EQ(dialogs.ShowMessage(nullptr, "?", "", MessageIcon::None, c.buttons), c.answer);
  }
}

// Ok is queued but the box offers Yes and No. EXPECT_NONFATAL_FAILURE catches the failure this
// raises and passes only if its text contains the quoted message, so the report must name the box
// concerned.
TEST(ScriptedDialogsTest, AnAnswerTheBoxDoesNotOfferFailsTheTest) {
  ScriptedDialogs dialogs;
  dialogs.QueueMessageAnswer(MessageAnswer::Ok);
  EXPECT_NONFATAL_FAILURE(dialogs.ShowMessage(nullptr, "Delete it?", "Confirm",
                                              MessageIcon::Question, MessageButtons::YesNo),
                          "\"Delete it?\"");
}

TEST(ScriptedDialogsTest, HookSeesEachMessageBeforeItIsAnsweredAndMayAnswerIt) {
  ScriptedDialogs dialogs;
  std::vector<QString> seen;
  // The hook queues No while ShowMessage is running, so the answer must be taken from the queue
  // after the hook returns. "Done" queues nothing and gets the default Ok.
  dialogs.OnMessage([&](const Message& message) {
    seen.push_back(message.text);
    if (message.buttons == MessageButtons::YesNo) dialogs.QueueMessageAnswer(MessageAnswer::No);
  });
  EXPECT_EQ(dialogs.ShowMessage(nullptr, "Done", "", MessageIcon::Information), MessageAnswer::Ok);
  EXPECT_EQ(
      dialogs.ShowMessage(nullptr, "Again?", "", MessageIcon::Question, MessageButtons::YesNo),
      MessageAnswer::No);
  EXPECT_EQ(seen, (std::vector<QString>{"Done", "Again?"}));
}

// The answers have separate queues by kind: the pair of names is queued first, yet three
// single-name calls run before it is taken. Of the two cancelled single opens, the first uses the
// queued nullopt and the second finds the queue empty.
TEST(ScriptedDialogsTest, OtherDialogsAnswerInOrderThenCancel) {
  ScriptedDialogs dialogs;
  dialogs.QueueOpenFileNames(QStringList{"a.bmp", "b.bmp"});
  dialogs.QueueOpenFileName("in.chc");
  dialogs.QueueOpenFileName(std::nullopt);
  dialogs.QueueColor(QColor(Qt::red));
  dialogs.QueueFont(QFont("Liberation Serif", 12));
  const FileDialogOptions open{.filter = "Bitmap|*.bmp", .mustExist = true};

  EXPECT_EQ(dialogs.OpenFileName(nullptr, open), "in.chc");
  EXPECT_EQ(dialogs.OpenFileName(nullptr, open), std::nullopt);
  EXPECT_EQ(dialogs.OpenFileName(nullptr, open), std::nullopt);
  EXPECT_EQ(dialogs.OpenFileNames(nullptr, open), (QStringList{"a.bmp", "b.bmp"}));
  EXPECT_EQ(dialogs.SaveFileName(nullptr, open), std::nullopt);
  EXPECT_EQ(dialogs.ChooseColor(nullptr, Qt::black), QColor(Qt::red));
  EXPECT_EQ(dialogs.ChooseColor(nullptr, Qt::blue), std::nullopt);
  EXPECT_EQ(dialogs.ChooseFont(nullptr, QFont()), QFont("Liberation Serif", 12));
  // Calls beyond the end of a queue do not count against this; it asks only whether something
  // queued was left over.
  EXPECT_TRUE(dialogs.AllAnswersUsed());

  using Kind = ScriptedDialogs::FileDialogKind;
  std::vector<Kind> kinds;
  for (const auto& shown : dialogs.fileDialogs()) {
    kinds.push_back(shown.kind);
    EXPECT_EQ(shown.options, open);
  }
  EXPECT_EQ(kinds,
            (std::vector<Kind>{Kind::Open, Kind::Open, Kind::Open, Kind::OpenMany, Kind::Save}));
  // What is recorded is the colour each call started from, not the one it returned, so the
  // cancelled second call appears too.
  EXPECT_EQ(dialogs.colorDialogs(), (std::vector<QColor>{Qt::black, Qt::blue}));
}

// Accepting with a file name switches the caller's printer to PDF output at that path. The second
// call is refused by script and the third by the empty queue, and all three are counted.
TEST(ScriptedDialogsTest, AcceptedPrinterCanWriteToAPdfFile) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("pages.pdf");
  ScriptedDialogs dialogs;
  dialogs.QueuePrinter(true, pdf);
  dialogs.QueuePrinter(false);
  QPrinter printer;

  EXPECT_TRUE(dialogs.ChoosePrinter(nullptr, printer));
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.outputFileName(), pdf);
  EXPECT_FALSE(dialogs.ChoosePrinter(nullptr, printer));
  EXPECT_FALSE(dialogs.ChoosePrinter(nullptr, printer));
  EXPECT_EQ(dialogs.printDialogs(), 3);
}

TEST(ScopedAppDialogsTest, InstallsForItsScopeAndRestoresThePrevious) {
  // Fatal, since the rest assumes that no earlier test left its own dialogs installed.
  ASSERT_NE(dynamic_cast<QtDialogs*>(&AppDialogs()), nullptr);
  ScriptedDialogs outer;
  ScriptedDialogs inner;
  {
    ScopedAppDialogs installOuter(outer);
    EXPECT_EQ(&AppDialogs(), &outer);
    {
      ScopedAppDialogs installInner(inner);
      EXPECT_EQ(&AppDialogs(), &inner);
    }
    EXPECT_EQ(&AppDialogs(), &outer);
  }
  EXPECT_NE(dynamic_cast<QtDialogs*>(&AppDialogs()), nullptr);

  // Setting null goes back to the Qt dialogs, not to a null object or to the one installed before.
  SetAppDialogs(&outer);
  SetAppDialogs(nullptr);
  EXPECT_NE(dynamic_cast<QtDialogs*>(&AppDialogs()), nullptr);
}

}  // namespace
}  // namespace tellix
