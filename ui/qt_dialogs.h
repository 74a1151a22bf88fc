// Dialogs shown with Qt's own dialog classes; what programs use unless a test
// installs a double. Needs a QApplication.
#pragma once

#include "ui/dialogs.h"

namespace tellix {

// What a title bar takes beside its caption: the window icon, the minimise,
// maximise and close buttons and the margins between them.
inline constexpr int kTitleBarDecoration = 120;

class QtDialogs : public Dialogs {
 public:
  // The first button is the default one; Escape answers Cancel, or No for
  // Yes/No, or Ok for a lone Ok. The box is wide enough to show the caption
  // in full in its title bar.
  MessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                            MessageIcon icon, MessageButtons buttons = MessageButtons::Ok) override;
  std::optional<QString> OpenFileName(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QStringList> OpenFileNames(QWidget* parent,
                                           const FileDialogOptions& options) override;
  std::optional<QString> SaveFileName(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
  std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) override;
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};

}  // namespace tellix
