// The texts Pagette shows and the batch command prints, in one place.
#pragma once

#include <QString>

#include "printing/pcc_reader.h"

namespace tellix {

inline constexpr const char* kFileTypeErrorText = "This File Extention is not *.pcc";
inline constexpr const char* kFileTypeErrorCaption = "File Type Error";
inline constexpr const char* kPccExtension = ".pcc";

struct PagetteMessage {
  QString text;
  QString caption;
};

// Why the file at `path` could not be opened for drawing.
PagetteMessage OpenErrorMessage(const PccOpenResult& result, const QString& path);

// A number of PC `component` in the file at `path` cannot be read.
PagetteMessage ReadErrorMessage(const QString& path, int component);

// Every kind of contour is switched off in the option window.
PagetteMessage NothingToDrawMessage();

}  // namespace tellix
