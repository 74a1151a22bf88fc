// The tone curves of the lookup filter: a table that maps every grey level
// 0 ... 255 to a new one, built from a curve number, a start s and a width n
// (the window s <= level < s + n of the window curves).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "imaging/gray_image.h"

namespace tellix {

using ToneTable = std::array<std::uint8_t, 256>;

enum ToneCurve : std::int32_t {
  kIdentityCurve = 0,
  kHalfCurve = 1,
  kWindowCurve = 2,
  kStripesCurve = 3,
  kStepsCurve = 4,
  kWindowStretchCurve = 5,
  kContrastCurve = 6,
  kSquareRootCurve = 7,
  kMirroredSquareRootCurve = 8,
  kNegativeCurve = 9,
  kInverseWindowCurve = 10,
};

// The table of a curve, every entry clamped into 0 ... 255; nullopt for a
// curve number outside 0 ... 10 and for stripes or steps whose runs are
// empty (stripes need a positive start or width, steps a positive width).
std::optional<ToneTable> BuildToneTable(std::int32_t curve, std::int32_t start, std::int32_t width);

// Replaces every pixel v by table[v].
void ApplyToneTable(const ToneTable& table, GrayImage& image);

}  // namespace tellix
