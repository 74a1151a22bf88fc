/*
 * Turns the reasons a .pcc file cannot be opened, read or drawn into a text and a caption. The
 * functions only build the message; showing or printing it is left to the caller.
 */
#include "printing/pagette_messages.h"

#include "formats/message_captions.h"

namespace tellix {

// Call it for a refused file only: a successful result still carries the default error,
// CannotOpen.
PagetteMessage OpenErrorMessage(const PccOpenResult& result, const QString& path) {
  switch (result.error) {
    case PccOpenError::CannotOpen:
      return {QStringLiteral("Cannot open %1").arg(path), kFileErrorCaption};
    case PccOpenError::BadHeader:
      return {QStringLiteral("%1 does not begin with the number of principal components and "
                             "the number of harmonics")
                  .arg(path),
              kDataFormatErrorCaption};
    // This is the one error for which ReadPccHeader fills in `claimed`, so the counts are quoted
    // here alone.
    case PccOpenError::TooShort:
      return {QStringLiteral("%1 is far too short for the %2 principal components of %3 "
                             "harmonics its first line claims")
                  .arg(path)
                  .arg(result.claimed.pcCount)
                  .arg(result.claimed.harmoCount),
              kDataFormatErrorCaption};
    case PccOpenError::NoComponents:
      return {QStringLiteral("%1 holds no principal component to draw").arg(path),
              kDataFormatErrorCaption};
  }
  // Reached only by a value outside the enumerators above; gives an empty text and caption.
  return {};
}

PagetteMessage ReadErrorMessage(const QString& path, int component) {
  // The path is filled in last, so a percent sign in a file name cannot be taken for a place
  // marker.
  return {QStringLiteral("A number of PC%1 in %2 cannot be read; the drawing stops here")
              .arg(component)
              .arg(path),
          QStringLiteral("Read Error")};
}

// CellHalfSizes divides by the number of kinds, so this case has to be caught before a page is
// laid out.
PagetteMessage NothingToDrawMessage() {
  return {QStringLiteral("No contour is selected to draw: check at least one of the contours "
                         "under \"Select Drawn Contours ...\" on the Layout tab of the Draw "
                         "Option Box, then Redraw."),
          QStringLiteral("Draw Option Error")};
}

}  // namespace tellix
