/*
 * Turns dialog requests into modal Qt dialogs and their outcomes back into plain answers. Each
 * method builds its dialog on the stack, blocks in exec and reads the result before the dialog is
 * destroyed, so nothing is kept between calls. File dialogs go through Prepare and then Run; a
 * message box takes its buttons from QtButtons and has its click translated back by Answer. A
 * cancelled file, colour or font dialog gives nullopt, while a message box gives an answer even
 * when no button was clicked.
 */
#include "ui/qt_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>

#include "ui/file_filter.h"

namespace tellix {
namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return QMessageBox::NoIcon;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
  }
  // Reached only by a value that matches no case, such as one cast from an integer.
  return QMessageBox::NoIcon;
}

// What ShowMessage needs to know about one MessageButtons value. The button in first must also be
// in buttons, because setDefaultButton looks it up among those the box already has.
struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton first;
  MessageAnswer dismissed;  // the answer when the box closes without a click
};

ButtonSet QtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok};
    case MessageButtons::OkCancel:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
              MessageAnswer::Cancel};
  }
  return {QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok};
}

// Gives nullopt for anything but the four buttons QtButtons hands out, including NoButton, so that
// ShowMessage can fall back to the dismissed answer.
std::optional<MessageAnswer> Answer(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    default:
      return std::nullopt;
  }
}

// A message box is only as wide as its text and buttons, and a window manager
// shortens a longer title to "...". A spacer across the box's grid keeps it
// wide enough for the caption in the title bar's bold font, with room for
// the bar's icon and buttons.
void FitTitle(QMessageBox& box, const QString& caption) {
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const int width = QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarDecoration;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // rowCount() is one past the last row, so the spacer gets a new row and spans all columns: in a
  // grid of 3 rows and 2 columns it lies in row 3 across columns 0 and 1. Its width thus bounds
  // the whole grid and not a single column. The layout takes ownership of the item.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// Settings shared by the open and save dialogs. The accept and file modes
// come first: selectFile interprets the preset name by them.
void Prepare(QFileDialog& dialog, const FileDialogOptions& options, QFileDialog::AcceptMode accept,
             QFileDialog::FileMode mode) {
  dialog.setAcceptMode(accept);
  dialog.setFileMode(mode);
  if (!options.title.isEmpty()) dialog.setWindowTitle(options.title);
  const QString filter = QtFileFilter(options.filter);
  if (!filter.isEmpty()) dialog.setNameFilters(filter.split(QStringLiteral(";;")));
  // Comes before the preset name, because a relative name belongs to the directory the dialog is
  // in at that moment.
  if (!options.directory.isEmpty()) dialog.setDirectory(options.directory);
  if (!options.fileName.isEmpty()) dialog.selectFile(options.fileName);
}

// A returned list holds at least one name, which is what lets OpenFileName and SaveFileName call
// front() without a check.
std::optional<QStringList> Run(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files;
}

QFileDialog::FileMode SingleFileMode(const FileDialogOptions& options) {
  return options.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
}

}  // namespace

MessageAnswer QtDialogs::ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                                     MessageIcon icon, MessageButtons buttons) {
  const ButtonSet set = QtButtons(buttons);
  QMessageBox box(QtIcon(icon), caption, text, set.buttons, parent);
  box.setDefaultButton(set.first);
  FitTitle(box, caption);
  box.exec();
  // clickedButton is null when the box closed without a button being recorded. A Yes/No box then
  // falls through to dismissed and answers No.
  if (QAbstractButton* clicked = box.clickedButton()) {
    if (std::optional<MessageAnswer> answer = Answer(box.standardButton(clicked))) return *answer;
  }
  return set.dismissed;
}

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent, const FileDialogOptions& options) {
  QFileDialog dialog(parent);
  Prepare(dialog, options, QFileDialog::AcceptOpen, SingleFileMode(options));
  std::optional<QStringList> files = Run(dialog);
  if (!files) return std::nullopt;
  return files->front();
}

std::optional<QStringList> QtDialogs::OpenFileNames(QWidget* parent,
                                                    const FileDialogOptions& options) {
  // Qt has no "several names that may not exist" mode.
  QFileDialog dialog(parent);
  Prepare(dialog, options, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
  return Run(dialog);
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent, const FileDialogOptions& options) {
  QFileDialog dialog(parent);
  Prepare(dialog, options, QFileDialog::AcceptSave, SingleFileMode(options));
  // Qt's option is the negative of ours: overwritePrompt false sets DontConfirmOverwrite, and the
  // dialog then accepts an existing name without asking. It has to be set before Run shows the
  // dialog.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.overwritePrompt);
  std::optional<QStringList> files = Run(dialog);
  if (!files) return std::nullopt;
  return files->front();
}

std::optional<QColor> QtDialogs::ChooseColor(QWidget* parent, const QColor& initial) {
  QColorDialog dialog(initial, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

std::optional<QFont> QtDialogs::ChooseFont(QWidget* parent, const QFont& initial) {
  QFontDialog dialog(initial, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

// The dialog works on the caller's printer directly, so the user's choices end up there and the
// result says only whether to go on.
bool QtDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace tellix
