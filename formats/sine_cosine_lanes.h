// Sine and cosine of four doubles at once, for the loops of the Fourier
// analysis that need one pair per step and harmonic. Each result is within
// about one unit in the last place of the exact value for |x| below 1e6,
// the same for every lane and every build: the code is
// plain double arithmetic (no fused multiply-adds, no table), so a compiler
// may lower it to two SSE2 or one AVX2 operation per line and the bits
// stay.
#pragma once

#include <cstdint>

namespace tellix {

inline constexpr int kLanes = 4;
// Aligned to their size whatever instructions a function is built for, so
// that arrays of them suit every build of a function.
typedef double DoubleLanes
    __attribute__((vector_size(kLanes * sizeof(double)), aligned(kLanes * sizeof(double))));
typedef std::int64_t IntLanes __attribute__((vector_size(kLanes * sizeof(std::int64_t)),
                                             aligned(kLanes * sizeof(std::int64_t))));

struct SineCosineLanes {
  DoubleLanes sine;
  DoubleLanes cosine;
};

[[gnu::always_inline]] inline SineCosineLanes SineCosine(const DoubleLanes& x) {
  // pi/2 as the sum of a 33-bit head and a tail: k * head is exact, and so is
  // x - k * head, while k has at most 20 bits (|x| below 1e6).
  constexpr double kHalfPiHead = 1.57079632673412561417e+00;
  constexpr double kHalfPiTail = 6.07710050650619224932e-11;
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kRoundingShift = 0x1.8p52;  // adding it rounds to an integer
  // Minimax polynomials of sine and cosine on [-pi/4, pi/4].
  constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03,
                   S3 = -1.98412698298579493134e-04, S4 = 2.75573137070700676789e-06,
                   S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
  constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03,
                   C3 = 2.48015872894767294178e-05, C4 = -2.75573143513906633035e-07,
                   C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;

  const DoubleLanes shifted = x * kTwoOverPi + kRoundingShift;
  const IntLanes quadrant = (IntLanes)shifted & 3;
  const DoubleLanes k = shifted - kRoundingShift;
  const DoubleLanes r = (x - k * kHalfPiHead) - k * kHalfPiTail;

  const DoubleLanes z = r * r, w = z * z;
  const DoubleLanes sinTail = S2 + z * (S3 + z * S4) + z * w * (S5 + z * S6);
  const DoubleLanes sine = r + (z * r) * (S1 + z * sinTail);
  const DoubleLanes cosTail = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
  const DoubleLanes half = 0.5 * z, rest = 1.0 - half;
  const DoubleLanes cosine = rest + (((1.0 - rest) - half) + z * cosTail);

  // Quadrant q: sin x = (s, c, -s, -c)[q], cos x = (c, -s, -c, s)[q].
  const IntLanes swap = (quadrant & 1) != 0;
  const IntLanes sineSign = (quadrant & 2) << 62, cosineSign = ((quadrant + 1) & 2) << 62;
  const DoubleLanes sineBase = swap ? cosine : sine, cosineBase = swap ? sine : cosine;
  const IntLanes sineBits = (IntLanes)sineBase ^ sineSign;
  const IntLanes cosineBits = (IntLanes)cosineBase ^ cosineSign;
  return {(DoubleLanes)sineBits, (DoubleLanes)cosineBits};
}

}  // namespace tellix
