// The contact sheet of one traced image, for checking a batch at a glance:
// the image with every traced outline drawn over it in colour and its
// record name beside it, the scale object marked, the objects the labeling
// dropped for their size outlined in grey and counted in a note above the
// picture, and the outlines that miss part of their object in red.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/status.h"
#include "tracing/image_trace.h"

namespace tellix {

// A sheet stays under about this many pixels: larger images are scaled down.
inline constexpr double kMaxSheetPixels = 2'000'000;

inline const QColor kScaleMarkColour{128, 0, 192};
inline const QColor kPartlyTracedColour{220, 0, 0};
inline const QColor kDroppedColour{128, 128, 128};

// The colour of the outline of the `index`th record (red and grey, which
// mark, are not among them).
QColor OutlineColour(int index);

// The factor by which an image of this size is drawn on its sheet.
double SheetScale(int width, int height);

// The objects of the binary image (non-zero pixels, 8-connected, the
// outermost rows and columns cleared as the labeling does) of at most
// `minSize` pixels: the pixels of each on its edge.
std::vector<std::vector<QPoint>> DroppedObjectEdges(const QImage& filtered, int minSize);

// The objects of the binary image (non-zero pixels, 8-connected) that
// reach its outermost rows or columns: the labeling clears those, so such
// an object is traced without its outermost pixels, or lost.
int ObjectsAtBorder(const QImage& filtered);

// The font of the sheet's names and note.
QFont SheetFont();

// A text on the sheet in its light box.
struct SheetLabel {
  QString text;
  QColor colour;
  QRectF box;
};

// The note in the sheet's corner, not yet placed: the objects dropped for
// their size, the threshold, the scale object (or that the image has no
// objects) and the objects at the border, joined by "; "; grey when it
// warns.
SheetLabel SheetNote(const ImageTrace& trace, int dropped, int minSize, int atBorder);

// The note, first, in lines that fit the picture's width at the top left
// of the sheet, where it has a band of its own above the picture; then the
// name of the scale object and of every record above its start pixel,
// moved to lie inside the picture. The sheet is the band and the picture
// (`picture` pixels, the image drawn at `scale`) below it.
std::vector<SheetLabel> LayOutLabels(const ImageTrace& trace, const SheetLabel& note, QSize picture,
                                     double scale);

QImage DrawContactSheet(const TracePictures& pictures, const ImageTrace& trace, int minSize);

// The sheet of the image of data name `dataName` in `folder`: the name
// with ".png".
std::filesystem::path ContactSheetPath(const std::filesystem::path& folder,
                                       const std::string& dataName);

// Writes the sheet as PNG, replacing the file only when complete.
Status WriteContactSheet(const QImage& sheet, const std::filesystem::path& path);

}  // namespace tellix
