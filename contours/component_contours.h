// The coefficients of the outline at a multiple of a component's standard
// deviation from the mean: out_i = m_i + (s E[c][k]) x factor for each
// analysed coefficient i (k its place in analysed order), m_i for every
// other, s being the square root of the component's eigenvalue.
#pragma once

#include <vector>

#include "pca/principal_axes.h"

namespace tellix {

// The standard deviation of the scores on a component; 0 for an eigenvalue
// that rounding left slightly below zero.
double StandardDeviation(double eigenvalue);

// `component` counts from 0; `out` gets 4N values.
void ComponentContour(const PrincipalAxes& axes, int component, double factor,
                      std::vector<double>& out);

}  // namespace tellix
