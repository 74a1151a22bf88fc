// GoogleTest printers for Qt strings and the dialog enums, so failed
// assertions show "Saved a.chc" rather than raw bytes. Include before the
// assertions that compare them.
#pragma once

#include <ostream>

#include <QString>

#include "ui/dialogs.h"

// QString lives in the global namespace, where argument lookup finds this.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace tellix {

inline void PrintTo(MessageIcon icon, std::ostream* out) {
  constexpr const char* kNames[] = {"None", "Information", "Warning", "Error", "Question"};
  *out << "MessageIcon::" << kNames[static_cast<int>(icon)];
}

inline void PrintTo(MessageButtons buttons, std::ostream* out) {
  constexpr const char* kNames[] = {"Ok", "OkCancel", "YesNo", "YesNoCancel"};
  *out << "MessageButtons::" << kNames[static_cast<int>(buttons)];
}

inline void PrintTo(MessageAnswer answer, std::ostream* out) {
  constexpr const char* kNames[] = {"Ok", "Cancel", "Yes", "No"};
  *out << "MessageAnswer::" << kNames[static_cast<int>(answer)];
}

inline void PrintTo(const FileDialogOptions& options, std::ostream* out) {
  *out << "{title ";
  PrintTo(options.title, out);
  *out << ", filter ";
  PrintTo(options.filter, out);
  *out << ", fileName ";
  PrintTo(options.fileName, out);
  *out << ", directory ";
  PrintTo(options.directory, out);
  *out << ", mustExist " << options.mustExist << ", overwritePrompt " << options.overwritePrompt
       << ", defaultSuffix ";
  PrintTo(options.defaultSuffix, out);
  *out << "}";
}

}  // namespace tellix
