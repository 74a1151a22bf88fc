// The upper tail of Fisher's F distribution, for the approximate F test of
// a MANOVA statistic.
#pragma once

namespace tellix {

// P(F > f) for F with df1 and df2 degrees of freedom (both above 0);
// 1 for f <= 0.
double FUpperTail(double f, double df1, double df2);

}  // namespace tellix
