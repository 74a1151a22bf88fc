/*
 * Builds a 256-entry table for the chosen curve and maps pixels through it. The helpers work in
 * doubles and may leave the range 0 to 255; the final pass through Clamp makes bytes of their
 * values. Start and width are widened to 64 bits first, so sums such as s + n cannot overflow.
 */
#include "imaging/tone_curve.h"

#include <algorithm>
#include <cmath>

namespace tellix {
namespace {

using Levels = std::array<double, 256>;

std::uint8_t Clamp(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::trunc(value), 0.0, 255.0));
}

// Floor division by 3, also for a negative start.
std::int64_t FloorThird(std::int64_t value) {
  // Plain division rounds toward zero: -4 / 3 is -1, while this gives -((4 + 2) / 3) = -2.
  return value >= 0 ? value / 3 : -((-value + 2) / 3);
}

Levels Window(std::int64_t s, std::int64_t e, double inside, double outside) {
  Levels t;
  for (int i = 0; i < 256; ++i) t[i] = (s <= i && i < e) ? inside : outside;
  return t;
}

Levels Stripes(std::int64_t zeros, std::int64_t ones) {
  Levels t;
  // The index advances only inside the inner loops, so at least one count must be positive or this
  // never ends; BuildToneTable checks that first.
  for (int i = 0; i < 256;) {
    for (std::int64_t k = 0; k < zeros && i < 256; ++k) t[i++] = 0;
    for (std::int64_t k = 0; k < ones && i < 256; ++k) t[i++] = 255;
  }
  return t;
}

Levels Steps(std::int64_t step, std::int64_t run) {
  Levels t;
  std::int64_t value = 0;
  for (int i = 0; i < 256; ++i) {
    // With step 40 and run 32, levels 0 to 31 give 0, 32 to 63 give 40, and the last run is capped
    // from 280 to 255. The run must be at least 1 for the remainder.
    if (i > 0 && i % run == 0) value = std::min<std::int64_t>(value + step, 255);
    t[i] = static_cast<double>(value);
  }
  return t;
}

Levels WindowStretch(std::int64_t s, std::int64_t n) {
  Levels t;
  // A width of 0 or less makes the window empty, so the division by n is never reached. With s =
  // 100 and n = 50, level 125 gives 127.
  for (int i = 0; i < 256; ++i)
    t[i] = (s <= i && i < s + n) ? std::trunc(static_cast<double>(i - s) / n * 255) : 0;
  return t;
}

// Three straight segments: a third of the slope below s, the stretch from
// a to b across the window, and a third of the slope again from e on.
Levels Contrast(std::int64_t s, std::int64_t n) {
  // For s = 90 and n = 60, e is 150, a is 30 and b is 220: level 120 gives 125 and level 255 gives
  // 255.
  const std::int64_t e = s + n;
  const double a = static_cast<double>(FloorThird(s));
  const double b = 255 - static_cast<double>(255 - e) / 3;
  Levels t;
  for (int i = 0; i < 256; ++i) {
    if (i < s)
      t[i] = static_cast<double>(FloorThird(i));
    else if (i < e)
      t[i] = std::trunc(a + (b - a) * static_cast<double>(i - s) / static_cast<double>(n));
    else
      t[i] = std::trunc(b + static_cast<double>(i - e) / 3);
  }
  return t;
}

template <typename F>
Levels EachLevel(F f) {
  Levels t;
  for (int i = 0; i < 256; ++i) t[i] = f(static_cast<double>(i));
  return t;
}

}  // namespace

std::optional<ToneTable> BuildToneTable(std::int32_t curve, std::int32_t start,
                                        std::int32_t width) {
  const std::int64_t s = start;
  const std::int64_t n = width;
  Levels levels;
  switch (curve) {
    case kIdentityCurve:
      levels = EachLevel([](double i) { return i; });
      break;
    case kHalfCurve:
      levels = EachLevel([](double i) { return std::floor(i / 2); });
      break;
    case kWindowCurve:
      levels = Window(s, s + n, 255, 0);
      break;
    case kStripesCurve:
      // Negative counts are raised to 0 before adding, so -5 and 3 pass as a table of 255 only.
      if (std::max<std::int64_t>(s, 0) + std::max<std::int64_t>(n, 0) < 1) return std::nullopt;
      levels = Stripes(s, n);
      break;
    case kStepsCurve:
      if (n < 1) return std::nullopt;
      levels = Steps(s, n);
      break;
    case kWindowStretchCurve:
      levels = WindowStretch(s, n);
      break;
    case kContrastCurve:
      levels = Contrast(s, n);
      break;
    case kSquareRootCurve:
      levels = EachLevel([](double i) { return std::trunc(255 * std::sqrt(i / 255)); });
      break;
    case kMirroredSquareRootCurve:
      // Low levels come out negative, for example -12 at level 51, and Clamp turns them into 0.
      levels = EachLevel([](double i) {
        const double c = i / 255;
        return std::trunc(255 * (2 * c - std::sqrt(c)));
      });
      break;
    case kNegativeCurve:
      levels = EachLevel([](double i) { return 255 - i; });
      break;
    case kInverseWindowCurve:
      levels = Window(s, s + n, 0, 255);
      break;
    default:
      return std::nullopt;
  }
  ToneTable table;
  std::transform(levels.begin(), levels.end(), table.begin(), Clamp);
  return table;
}

void ApplyToneTable(const ToneTable& table, GrayImage& image) {
  for (std::uint8_t& v : image.pixels()) v = table[v];
}

}  // namespace tellix
