#pragma once
// The black-body colour in its direct form: every sample through the public
// PlanckExitance (fifth power by the standard power function). BlackBodyToRGB
// computes the same results faster; tests and benchmarks compare the two.
// BlackBodyToXYZ shows the sums from which the colour is made.
#include "colour/tonegrid.h"

namespace tonegrid::detail {

TColorRGB BlackBodyToRGBDirect(double temperature, double gamma);

// The black body's (X, Y, Z) as BlackBodyToRGB converts it: the trapezoidal
// sums raised to gamma and divided by the largest, which is exactly 1;
// (0, 0, 0) where BlackBodyToRGB gives black.
TColorTriple BlackBodyToXYZ(double temperature, double gamma);

}  // namespace tonegrid::detail
