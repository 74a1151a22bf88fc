// What the analysis program's windows say: its file filters, the
// wait window's messages and its message boxes. The library failures'
// messages are in tavoro_messages.h, shared with the batch commands.
#pragma once

#include "formats/message_captions.h"

namespace tellix::tavoro {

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

// The viewer at start: the desktop's opener for the file's type.
inline constexpr const char* kDefaultViewer = "xdg-open";
// When the viewer cannot show a file written: %1 the viewer, %2 the file,
// %3 what the viewer said (may be empty).
inline constexpr const char* kViewerFailedText =
    "The viewer %1 could not show %2.\n%3\nChoose another viewer, or none, with the Viewer "
    "Option command.";
inline constexpr const char* kViewerFailedCaption = "Viewer Error";
inline constexpr const char* kPagetteProgram = "pagette";

inline constexpr const char* kCalculatingComponents = "Now Calcurating Principal Components...";
inline constexpr const char* kCalculatingScores = "Now Calcurating PC Scores...";

inline constexpr const char* kDeleteFailedText = "Failed in deleteing TMP File";
inline constexpr const char* kSelectFilesText = "Please Select Input & Output File Name!!";
inline constexpr const char* kSelectFilesCaption = "Caution";

// An output named as a file its own command reads is refused, with the
// File Error caption; "%1" is the name chosen.
inline constexpr const char* kResultIsNefText =
    "%1 is the NEF file the analysis reads: it is left as it is. Choose another name for the PCA "
    "result file.";
inline constexpr const char* kReportIsResultText =
    "%1 is the PCA result file the report is made from: it is left as it is. Choose another name "
    "for the report file.";
inline constexpr const char* kScoreIsNefText =
    "%1 is the NEF file to be scored: it is left as it is. Choose another name for the score "
    "file.";
inline constexpr const char* kScoreIsResultText =
    "%1 is the PCA result file the scores are computed from: it is left as it is. Choose another "
    "name for the score file.";
inline constexpr const char* kContourIsResultText =
    "%1 is the PCA result file the contours are reconstructed from: it is left as it is. Choose "
    "another name for the contour file.";

}  // namespace tellix::tavoro
