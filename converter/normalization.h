// Normalisation of elliptic Fourier coefficients for size, rotation and
// starting point, and the hand corrections of the starting point. Each works
// on rows 1 ... N of a table in place; row 0 (the centre) is never changed.
#pragma once

#include <cstdint>
#include <span>

#include "formats/harmonic_table.h"
#include "formats/polygon_outline.h"

namespace tellix {

enum class NormalizeStatus {
  Done,
  OutOfMemory,  // the result table could not be allocated; the table is unchanged
  ZeroSize,     // the outline has no size to divide by; the table is unchanged
};

// Turns the first-harmonic ellipse so that its major axis lies along +x with
// length 1 and the starting point at one end of it: afterwards a1 = 1,
// b1 = c1 = 0 and |d1| <= 1 up to rounding. A circular first harmonic
// (orientation undefined) starts from phase 0.
NormalizeStatus NormalizeByFirstHarmonic(HarmonicTable& table);

// Whether the first-harmonic ellipse `first` is zero but for rounding: its
// semi-major axis is below kNegligibleFirstHarmonic times the outline's
// perimeter. A square traced twice has such a first harmonic; normalising
// by it would blow the coefficients up by the inverse of a rounding residue.
inline constexpr double kNegligibleFirstHarmonic = 1e-9;
bool FirstHarmonicIsNegligible(const HarmonicRow& first, double perimeter);

// The chain point farthest from the centre (A0, C0): the first one met when
// several are as far, with the fraction of the perimeter walked to reach it.
struct LongestRadius {
  double fraction;
  double xm;
  double ym;
};
LongestRadius FindLongestRadius(std::span<const std::int16_t> codes, double A0, double C0);
// The same over a polygon's corners, each reached at the end of its segment
// (the first one last), as a chain's points are reached at the end of its
// steps.
LongestRadius FindLongestRadius(const std::vector<PolygonPoint>& points, double A0, double C0);

// Moves the starting point to the longest radius, turns that radius onto +x
// and makes its length the unit. A radius of length 0 gives ZeroSize.
NormalizeStatus NormalizeByLongestRadius(HarmonicTable& table, const LongestRadius& radius);

// Moves the starting point by degrees/360 of the parameter period (forward
// for positive degrees), turns the new starting point onto +x and makes its
// distance from the centre the unit. Turns accumulate.
NormalizeStatus TurnStartingPoint(HarmonicTable& table, int degrees);

// Negates every even harmonic: the starting point moves by half a period and
// the outline turns by 180 degrees. Twice restores the table exactly.
void TurnHalfRound(HarmonicTable& table);

}  // namespace tellix
