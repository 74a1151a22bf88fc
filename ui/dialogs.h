// The platform dialogs every window asks for through one interface: message
// boxes, file names, colour, font and printer. Windows never create Qt
// dialogs themselves, so a test can drive a window with no display by
// installing a scripted implementation (see app_dialogs.h).
#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace tellix {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Fields have initializers so that designated initializers may leave any out.
struct FileDialogOptions {
  QString title = {};      // empty: the dialog's own "Open" / "Save As" title
  QString filter = {};     // "Text|*.txt|All|*.*" form, converted by QtFileFilter
  QString fileName = {};   // preset name, relative to `directory` or absolute
  QString directory = {};  // empty: the current folder
  bool mustExist = false;
  bool overwritePrompt = false;  // save: ask before replacing an existing file
  // save: the extension (".pcr") a name typed without one gets, before the
  // overwrite prompt looks at it
  QString defaultSuffix = {};

  bool operator==(const FileDialogOptions&) const = default;
};

// Every method is modal and returns once the user has answered. An empty
// optional (or false) means the user cancelled. `parent` may be null.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual MessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                                    MessageIcon icon,
                                    MessageButtons buttons = MessageButtons::Ok) = 0;

  virtual std::optional<QString> OpenFileName(QWidget* parent,
                                              const FileDialogOptions& options) = 0;
  // Several existing files; a non-empty list when accepted.
  virtual std::optional<QStringList> OpenFileNames(QWidget* parent,
                                                   const FileDialogOptions& options) = 0;
  virtual std::optional<QString> SaveFileName(QWidget* parent,
                                              const FileDialogOptions& options) = 0;

  virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) = 0;
  virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) = 0;

  // The print dialog over `printer`, which it configures; true when accepted.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

}  // namespace tellix
