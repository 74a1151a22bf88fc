// What the analysis program's windows say: its name, file filters, the
// wait window's messages and its message boxes. The library failures'
// messages are in tavoro_messages.h, shared with the batch commands.
#pragma once

#include <string>

#include "ui/suite_identity.h"

namespace tellix::tavoro {

inline constexpr const char* kApplicationTitle = "Tellix - Tavoro 1.2";
inline const std::string kMainFormCaption = std::string(kSuiteCaptionPrefix) + "Tavoro";
inline constexpr const char* kAboutCaption = "Version Information";
inline constexpr const char* kLastModifiedText = "Last Modified: 2006.12.23";

inline constexpr const char* kNefFilter =
    "Normalized Elliptic Fourier  file(s)|*.nef|All files|*.*";
inline constexpr const char* kScoreNefFilter = "Nomalized Elliptic Fourier file(s)|*.nef";
inline constexpr const char* kResultFilter = "PCA Result file(s)|*.pcr";
inline constexpr const char* kReportFilter = "Text file(s)|*.txt";
inline constexpr const char* kScoreFilter = "Prin Comp Score file(s)|*.pcs";
inline constexpr const char* kContourFilter = "Prin. Comp. Contours file(s)|*.pcc";
// Any file may be the viewer; the desktop's executables have no extension.
inline constexpr const char* kViewerFilter = "Executable file(s)|*";

inline constexpr const char* kResultExtension = ".pcr";
inline constexpr const char* kReportExtension = ".txt";
inline constexpr const char* kScoreExtension = ".pcs";
inline constexpr const char* kContourExtension = ".pcc";
inline constexpr const char* kNefExtension = ".nef";

// The viewer at start: the desktop's opener for the file's type.
inline constexpr const char* kDefaultViewer = "xdg-open";
inline constexpr const char* kPagetteProgram = "pagette";

inline constexpr const char* kCalculatingComponents = "Now Calcurating Principal Components...";
inline constexpr const char* kCalculatingScores = "Now Calcurating PC Scores...";

inline constexpr const char* kFileErrorCaption = "File Error";
inline constexpr const char* kDeleteFailedText = "Failed in deleteing TMP File";
inline constexpr const char* kSelectFilesText = "Please Select Input & Output File Name!!";
inline constexpr const char* kSelectFilesCaption = "Caution";
inline constexpr const char* kDataFormatCaption = "Data Format Error";

}  // namespace tellix::tavoro
