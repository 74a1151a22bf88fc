// A Dialogs test double: answers from a script and records every dialog it
// was asked to show, so a window test can assert the exact texts and
// options. Install it with ScopedAppDialogs (scoped_app_dialogs.h).
//
// Each kind of dialog takes its answers in order from its own queue. With
// nothing queued, a message box gets the default answer (the first button:
// Ok or Yes, unless SetDefaultMessageAnswer says otherwise), and every other
// dialog is cancelled. A message answer that the box does not offer is
// reported as a test failure.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "ui/dialogs.h"
#include "ui/testing/test_printers.h"

namespace tellix {

class ScriptedDialogs : public Dialogs {
 public:
  struct ShownMessage {
    QString text = {};
    QString caption = {};
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    bool operator==(const ShownMessage&) const = default;
  };

  enum class FileDialogKind { Open, OpenMany, Save };

  struct ShownFileDialog {
    FileDialogKind kind;
    FileDialogOptions options;
  };

  // Scripting.
  void QueueMessageAnswer(MessageAnswer answer);
  // nullopt restores the first-button rule.
  void SetDefaultMessageAnswer(std::optional<MessageAnswer> answer);
  void QueueOpenFileName(std::optional<QString> name);
  void QueueOpenFileNames(std::optional<QStringList> names);
  void QueueSaveFileName(std::optional<QString> name);
  void QueueColor(std::optional<QColor> color);
  void QueueFont(std::optional<QFont> font);
  // When accepting with a non-empty `pdfFile`, points the printer at that PDF
  // file, so a test can print with no printer installed.
  void QueuePrinter(bool accept, const QString& pdfFile = {});

  // Runs `hook` for each message after it is recorded and before it is
  // answered, while the window's handler is still waiting; the hook may
  // queue the answer. An empty function removes the hook.
  void OnMessage(std::function<void(const ShownMessage&)> hook);

  // What was shown, in order.
  const std::vector<ShownMessage>& messages() const { return shownMessages_; }
  const std::vector<ShownFileDialog>& fileDialogs() const { return shownFileDialogs_; }
  const std::vector<QColor>& colorDialogs() const { return shownColors_; }  // initial colours
  const std::vector<QFont>& fontDialogs() const { return shownFonts_; }     // initial fonts
  int printDialogs() const { return shownPrintDialogs_; }

  // True when every queued answer has been given.
  bool AllAnswersUsed() const;

  MessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                            MessageIcon icon, MessageButtons buttons = MessageButtons::Ok) override;
  std::optional<QString> OpenFileName(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QStringList> OpenFileNames(QWidget* parent,
                                           const FileDialogOptions& options) override;
  std::optional<QString> SaveFileName(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
  std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) override;
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;

 private:
  struct PrinterAnswer {
    bool accept;
    QString pdfFile;
  };

  std::deque<MessageAnswer> messageAnswers_;
  std::optional<MessageAnswer> defaultMessageAnswer_;
  std::deque<std::optional<QString>> openNames_;
  std::deque<std::optional<QStringList>> openNameLists_;
  std::deque<std::optional<QString>> saveNames_;
  std::deque<std::optional<QColor>> colors_;
  std::deque<std::optional<QFont>> fonts_;
  std::deque<PrinterAnswer> printers_;
  std::function<void(const ShownMessage&)> messageHook_;

  std::vector<ShownMessage> shownMessages_;
  std::vector<ShownFileDialog> shownFileDialogs_;
  std::vector<QColor> shownColors_;
  std::vector<QFont> shownFonts_;
  int shownPrintDialogs_ = 0;
};

// Readable GoogleTest failure output.
void PrintTo(const ScriptedDialogs::ShownMessage& message, std::ostream* out);

}  // namespace tellix
