/*
 * Plays the user's part in tests: each call records what it was asked to show, then returns the
 * next answer from the queue for that kind of dialog without opening a window. Tests fill the
 * queues beforehand, or from the message hook, and can check at the end that nothing is left over.
 * Message answers are also checked against the buttons on offer.
 */
#include "ui/testing/scripted_dialogs.h"

#include <gtest/gtest.h>
#include <QPrinter>

namespace tellix {
namespace {

// Takes the next scripted answer, or `none` when nothing is queued.
template <typename T>
T Next(std::deque<T>& queue, T none = T()) {
  if (queue.empty()) return none;
  // The fallback parameter is reused to carry the result, because the front element must be moved
  // out before pop_front destroys it.
  none = std::move(queue.front());
  queue.pop_front();
  return none;
}

bool Offers(MessageButtons buttons, MessageAnswer answer) {
  switch (buttons) {
    case MessageButtons::Ok:
      return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel:
      return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo:
      return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
      // Ok is the one answer this set lacks, so a MessageAnswer added later would count as offered
      // here until this line changes.
      return answer != MessageAnswer::Ok;
  }
  return false;
}

// Must agree with the default button the real message box has for the same set: Ok for Ok and
// OkCancel, Yes for the other two.
MessageAnswer FirstButton(MessageButtons buttons) {
  return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                              : MessageAnswer::Yes;
}

}  // namespace

void ScriptedDialogs::QueueMessageAnswer(MessageAnswer answer) {
  messageAnswers_.push_back(answer);
}

void ScriptedDialogs::SetDefaultMessageAnswer(std::optional<MessageAnswer> answer) {
  defaultMessageAnswer_ = answer;
}

void ScriptedDialogs::QueueOpenFileName(std::optional<QString> name) {
  openNames_.push_back(std::move(name));
}

void ScriptedDialogs::QueueOpenFileNames(std::optional<QStringList> names) {
  openNameLists_.push_back(std::move(names));
}

void ScriptedDialogs::QueueSaveFileName(std::optional<QString> name) {
  saveNames_.push_back(std::move(name));
}

void ScriptedDialogs::QueueColor(std::optional<QColor> color) {
  colors_.push_back(color);
}

void ScriptedDialogs::QueueFont(std::optional<QFont> font) {
  fonts_.push_back(std::move(font));
}

void ScriptedDialogs::QueuePrinter(bool accept, const QString& pdfFile) {
  printers_.push_back({accept, pdfFile});
}

void ScriptedDialogs::OnMessage(std::function<void(const ShownMessage&)> hook) {
  messageHook_ = std::move(hook);
}

// The default message answer is not counted, as it is never used up.
bool ScriptedDialogs::AllAnswersUsed() const {
  return messageAnswers_.empty() && openNames_.empty() && openNameLists_.empty() &&
         saveNames_.empty() && colors_.empty() && fonts_.empty() && printers_.empty();
}

MessageAnswer ScriptedDialogs::ShowMessage(QWidget*, const QString& text, const QString& caption,
                                           MessageIcon icon, MessageButtons buttons) {
  shownMessages_.push_back({text, caption, icon, buttons});
  // A copy: the hook may show another message, which grows the record.
  const ShownMessage shown = shownMessages_.back();
  // Runs before the answer is taken from the queue, so an answer the hook queues can serve this
  // very message. If the hook shows another message, that one takes its answer first.
  if (messageHook_) messageHook_(shown);
  const MessageAnswer answer =
      Next(messageAnswers_, defaultMessageAnswer_.value_or(FirstButton(buttons)));
  // The failure is recorded but does not stop the test, and the window still receives the answer.
  // An Ok queued for a Yes/No box is reported and then returned as Ok.
  if (!Offers(buttons, answer)) {
    ADD_FAILURE() << "scripted answer " << testing::PrintToString(answer)
                  << " is not a button of message " << testing::PrintToString(shown);
  }
  return answer;
}

std::optional<QString> ScriptedDialogs::OpenFileName(QWidget*, const FileDialogOptions& options) {
  shownFileDialogs_.push_back({FileDialogKind::Open, options});
  // With an empty queue Next returns a default-built optional, which is nullopt and reads as
  // cancelled. A queued nullopt looks the same to the caller but uses up an entry.
  return Next(openNames_);
}

std::optional<QStringList> ScriptedDialogs::OpenFileNames(QWidget*,
                                                          const FileDialogOptions& options) {
  shownFileDialogs_.push_back({FileDialogKind::OpenMany, options});
  return Next(openNameLists_);
}

std::optional<QString> ScriptedDialogs::SaveFileName(QWidget*, const FileDialogOptions& options) {
  shownFileDialogs_.push_back({FileDialogKind::Save, options});
  return Next(saveNames_);
}

std::optional<QColor> ScriptedDialogs::ChooseColor(QWidget*, const QColor& initial) {
  shownColors_.push_back(initial);
  return Next(colors_);
}

std::optional<QFont> ScriptedDialogs::ChooseFont(QWidget*, const QFont& initial) {
  shownFonts_.push_back(initial);
  return Next(fonts_);
}

bool ScriptedDialogs::ChoosePrinter(QWidget*, QPrinter& printer) {
  ++shownPrintDialogs_;
  // The fallback is spelled out to make an unscripted print dialog count as cancelled.
  const PrinterAnswer answer = Next(printers_, PrinterAnswer{false, {}});
  // The printer is left untouched when the answer is a refusal or names no file.
  if (answer.accept && !answer.pdfFile.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer.pdfFile);
  }
  return answer.accept;
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ScriptedDialogs.
void PrintTo(const ScriptedDialogs::ShownMessage& message, std::ostream* out) {
  *out << "{text " << testing::PrintToString(message.text) << ", caption "
       << testing::PrintToString(message.caption) << ", icon "
       << testing::PrintToString(message.icon) << ", buttons "
       << testing::PrintToString(message.buttons) << "}";
}

}  // namespace tellix
