// Whether an object of an image is its scale: a rectangle of the scale's
// sides (in either orientation, turned by any angle) at an edge of the
// objects. A leaf or a seed taken for the scale would vanish from the file
// and give every other object of its image a wrong area per pixel, so a
// scale object is only taken when it looks like one.
#pragma once

#include <string>
#include <vector>

#include "imaging/pixolen.h"
#include "tracing/image_steps.h"

namespace tellix {

// Where the area of a pixel comes from: no scale, a scale object (at any
// edge, or the first or last in scan order), or the file's own resolution.
enum class ScalePlace { None, Auto, First, Last, Resolution };

// The scale's shape may differ from its drawn rectangle by this share in its
// fill and in the ratio of its sides.
inline constexpr double kScaleTolerance = 0.10;

// An object's outline measured for the check: its area, the smallest
// rectangle round it (sides in pixels, as long as the object's pixels
// reach), and its bounding box in image pixels.
struct OutlineShape {
  double area = 0;
  double longSide = 0, shortSide = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
};
OutlineShape MeasureOutline(const ObjectRecord& object, const Chain& chain);

// Empty when `shape` is a rectangle of sides sizeX x sizeY (millimetres,
// either way round) within kScaleTolerance; else why not, as "fills 79 % of
// its rectangle" or "its sides are 1.00 : 1, not 2.00 : 1".
std::string ScaleShapeFault(const OutlineShape& shape, int sizeX, int sizeY);

// The scale of an image's objects (in table order, with their chains): the
// row 1 ... N of the object taken, or 0, with the reason when none is.
// First and Last check the first or the last object; Auto takes, of the
// objects at the top, bottom, left or right edge of the others, the one
// that passes the check best.
struct ScaleChoice {
  int row = 0;
  std::string fault;  // why no object was taken (empty with a scale or ScalePlace::None)
};
ScaleChoice ChooseScale(ScalePlace place, const std::vector<ObjectRecord>& objects,
                        const std::vector<Chain>& chains, int sizeX, int sizeY);

}  // namespace tellix
